/*
 * Runs the menu opened during play and tells the caller how play goes on. Each item has its
 * action, which returns a step; the menu waits for further clicks as long as the step is Ignored,
 * and any other step closes it and is translated into the result. The actions work directly on the
 * shared Game state, so a change of turn or a loaded game is already in place when the caller gets
 * ContinuePlay.
 */
#include "game/in_game_menu.h"

#include "game/level_info_menu.h"
#include "game/level_setup.h"
#include "game/results.h"
#include "game/solver_help.h"
#include "game/take_back.h"
#include "game/turn_change.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/board_drawing.h"
#include "screens/dialogs.h"
#include "screens/in_game_menu_screen.h"
#include "screens/level_info_menu_screen.h"
#include "screens/play_boxes.h"
#include "screens/turn_change_screen.h"

// What a chosen item leads to.
enum class MenuStep { Ignored, BackToPlay, Restart, Leave };

// Play goes on whichever way this ends: with one player only a notice is shown, and a player who
// is already done is not given the turn.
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

// Only a one-player game restarts. The abandoned attempt is booked as not cleared before the level
// is laid out again, while its state still stands.
static MenuStep restartItem() {
    if (Game.PlayerCount == 2) {
        showNoticePicture("BOX2.PIC");
        return MenuStep::BackToPlay;
    }
    if (!confirm(Question::RestartLevel)) return MenuStep::BackToPlay;
    recordResult(false);
    prepareRestart();
    return MenuStep::Restart;
}

static MenuStep leaveItem() {
    if (!confirm(Question::LeaveGame)) return MenuStep::BackToPlay;
    // A one-player attempt is booked; a two-player game ends with the summary.
    if (Game.PlayerCount == 2) {
        showTwoPlayerSummary();
    } else {
        recordResult(false);
    }
    return MenuStep::Leave;
}

// The flag is cleared once it has been acted on. Left at 1, it would make the next visit without a
// load draw the board again and forget stones laid since.
static MenuStep levelInfoItem() {
    runLevelInfo();
    if (Game.GameLoadedFlag == 1) {
        drawBoard();
        Game.GameLoadedFlag = 0;
        // The stones laid before the load belong to another game.
        forgetLaidStones();
    }
    return MenuStep::BackToPlay;
}

static MenuStep actOn(InGameMenuItem item) {
    switch (item) {
        case InGameMenuItem::Nothing:
            return MenuStep::Ignored;
        case InGameMenuItem::ChangeTurn:
            return changeTurnItem();
        case InGameMenuItem::Restart:
            return restartItem();
        case InGameMenuItem::Leave:
            return leaveItem();
        case InGameMenuItem::Hints:
            // Hints are switched on even when the solver's help is off in the options; that option
            // only decides whether the solver is asked as well.
            Game.HintsOn = 1;
            if (platformSolverHelp()) askSolver();
            return MenuStep::BackToPlay;
        case InGameMenuItem::TakeBack:
            takeBackStone();
            return MenuStep::BackToPlay;
        case InGameMenuItem::LevelInfo:
            return levelInfoItem();
        case InGameMenuItem::PictureScreen:
            showPictureScreen();
            return MenuStep::BackToPlay;
        case InGameMenuItem::BackToPlay:
            return MenuStep::BackToPlay;
    }
    return MenuStep::Ignored;
}

InGameMenuResult runInGameMenu() {
    drawInGameMenu();
    MenuStep step = MenuStep::Ignored;
    while (step == MenuStep::Ignored) {
        const InGameMenuItem item = chooseInGameMenuItem();
        // Played before the item is acted on, since many items open a screen of their own and
        // return only when it is done.
        if (item != InGameMenuItem::Nothing) platformPlaySound(Sound::MenuChoice);
        step = actOn(item);
    }
    // The click that closed the menu (or confirmed its question) must not
    // lay a stone when play goes on or begins again.
    hidePointer();
    waitForButtonsUp();
    switch (step) {
        case MenuStep::Restart:
            return InGameMenuResult::RestartPlay;
        case MenuStep::Leave:
            return InGameMenuResult::LeavePlay;
        // Only BackToPlay gets here, because the loop above does not end on Ignored.
        default:
            return InGameMenuResult::ContinuePlay;
    }
}
