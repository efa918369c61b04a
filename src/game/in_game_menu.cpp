#include "game/in_game_menu.h"

#include "game/announcements.h"
#include "game/play.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "input/mouse.h"
#include "rules/board_drawing.h"
#include "rules/level_start.h"
#include "screens/dialogs.h"
#include "screens/level_info.h"

constexpr uint8_t LeaveQuestion = 1;
constexpr uint8_t RestartQuestion = 2;

// What a click on the open menu leads to.
enum class MenuStep { Ignored, BackToPlay, Restart, Leave };

static bool within(int16_t value, int low, int high) {
    return value >= low && value <= high;
}

static MenuStep changeTurnItem() {
    if (Game.PlayerCount != 2) {
        showNoticePicture("BOX1.PIC");
        return MenuStep::BackToPlay;
    }
    const uint8_t other = Game.CurrentPlayer == 1 ? 2 : 1;
    if (Game.PlayerDone[other] != 1) {
        changeTurn(other, false);
    } else {
        showBothScoresBox();
    }
    return MenuStep::BackToPlay;
}

static MenuStep restartItem() {
    if (Game.PlayerCount == 2) {
        showNoticePicture("BOX2.PIC");
        return MenuStep::BackToPlay;
    }
    if (confirmDialog(RestartQuestion) != 1) return MenuStep::BackToPlay;
    recordResult(false);
    restartLevel();
    return MenuStep::Restart;
}

static MenuStep leaveItem() {
    if (confirmDialog(LeaveQuestion) != 1) return MenuStep::BackToPlay;
    // A one-player attempt is booked; a two-player game ends with the summary.
    if (Game.PlayerCount == 2) {
        showTwoPlayerSummary();
    } else {
        recordResult(false);
    }
    return MenuStep::Leave;
}

static MenuStep levelInfoItem() {
    showLevelInfo();
    if (Game.GameLoadedFlag == 1) {
        drawBoard();
        Game.GameLoadedFlag = 0;
    }
    return MenuStep::BackToPlay;
}

// The zones of the menu box at (100, 100), bounds inclusive, in this order.
static MenuStep actOnClick(int16_t x, int16_t y) {
    if (x <= 100 || x >= 214) return MenuStep::Ignored;
    if (y <= 99 || y == 143 || y >= 155) return MenuStep::Ignored;
    if (within(y, 144, 154)) return changeTurnItem();
    if (within(x, 101, 155) && within(y, 100, 112)) return restartItem();
    if (within(x, 156, 213) && within(y, 100, 112)) return leaveItem();
    if (within(x, 101, 155) && within(y, 113, 126)) {
        Game.HintsOn = 1;
        return MenuStep::BackToPlay;
    }
    if (within(x, 156, 213) && within(y, 113, 126)) return levelInfoItem();
    if (within(x, 156, 213) && within(y, 127, 141)) {
        showPictureScreen();
        return MenuStep::BackToPlay;
    }
    // x 101..155 at y 127..141, and the row y 142: back to play.
    return MenuStep::BackToPlay;
}

InGameMenuResult runInGameMenu() {
    copyPage(1, 5);
    drawStatusNumbers();
    blitRect(2, 203, 138, 116, 58, 5, 100, 100);
    showScorePanel();
    showPage(5);

    MenuStep step = MenuStep::Ignored;
    while (step == MenuStep::Ignored) {
        showPointer();
        waitForClick();
        step = actOnClick(PointerX, PointerY);
    }
    // The click that closed the menu (or confirmed its question) must not
    // lay a stone when play goes on or begins again.
    hidePointer();
    while (readMouseButtons() != 0) {
    }
    switch (step) {
        case MenuStep::Restart:
            return InGameMenuResult::RestartPlay;
        case MenuStep::Leave:
            return InGameMenuResult::LeavePlay;
        default:
            return InGameMenuResult::ContinuePlay;
    }
}
