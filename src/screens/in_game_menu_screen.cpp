#include "screens/in_game_menu_screen.h"

#include "gfx/pages.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "screens/play_panels.h"

void drawInGameMenu() {
    copyPage(BoardPage, ComposePage);
    drawStatusNumbers();
    blitRect(SheetPage, MenuBoxX, MenuBoxY, MenuBoxW, MenuBoxH, ComposePage, MenuBoxScreenX,
             MenuBoxScreenY);
    showScorePanel();
    showPage(ComposePage);
}

// A game for one has no turn to hand over: with take back on, the bottom
// row takes the last stone back instead.
static bool takeBackInMenu() {
    return platformTakeBackOffered() && Game.PlayerCount == 1;
}

// Tests the zones in their order.
static InGameMenuItem itemAt(int16_t x, int16_t y) {
    if (!InGameMenuArea.contains(x, y) || InGameMenuGapRow.contains(x, y)) {
        return InGameMenuItem::Nothing;
    }
    if (InGameChangeTurnZone.contains(x, y)) {
        return takeBackInMenu() ? InGameMenuItem::TakeBack : InGameMenuItem::ChangeTurn;
    }
    if (InGameRestartZone.contains(x, y)) return InGameMenuItem::Restart;
    if (InGameLeaveZone.contains(x, y)) return InGameMenuItem::Leave;
    if (InGameHintsZone.contains(x, y)) return InGameMenuItem::Hints;
    if (InGameLevelInfoZone.contains(x, y)) return InGameMenuItem::LevelInfo;
    if (InGamePictureZone.contains(x, y)) return InGameMenuItem::PictureScreen;
    return InGameMenuItem::BackToPlay;
}

InGameMenuItem chooseInGameMenuItem() {
    showPointer();
    const FocusScope focus{InGameMenuFocus};
    waitForClick();
    return itemAt(PointerX, PointerY);
}
