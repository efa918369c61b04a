// The game loop: entry into play, the turn frames with the floating stone,
// the placement on release and the in-game menu.
#include "game/play_loop.h"

#include "game/in_game_menu.h"
#include "game/options_menu.h"
#include "game/placement_sound.h"
#include "game/solver_help.h"
#include "game/take_back.h"
#include "gfx/pages.h"
#include "input/events.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/stone_in_hand.h"
#include "screens/board_drawing.h"
#include "screens/bonus_panel.h"
#include "screens/layout.h"
#include "screens/play_boxes.h"
#include "screens/turn_frame.h"

// What follows a turn frame's button press. Restart asks for play to be
// entered again.
enum class TurnsEnd { KeepPlaying, Blocked, PouchEmptied, BackToMainMenu, Restart };

// For a player who steers with keys or a pad the stone in hand would float
// over the stone just laid and hide it: the next one starts on the nearest
// cell where it fits (the first in the board's order among equally near).
static void startNextStoneBeside(int16_t column, int16_t row) {
    if (!stepsLead()) return;
    int best = -1;
    int bestDistance = 0;
    for (int16_t c = 0; c < BoardColumns; ++c) {
        for (int16_t r = 0; r < BoardRows; ++r) {
            if (!isLegalPlacement(c, r)) continue;
            const int distance = (c - column) * (c - column) + (r - row) * (r - row);
            if (best < 0 || distance < bestDistance) {
                best = cellIndex(c, r);
                bestDistance = distance;
            }
        }
    }
    if (best < 0) return;
    stepPointerTo(static_cast<int16_t>(BoardFocus.grid.x + CellSize * (best / BoardRows)),
                  static_cast<int16_t>(BoardFocus.grid.y + CellSize * (best % BoardRows)));
}

// A press of the left button (alone or with others): the stone is laid on
// release, on the cell of the last frame.
static TurnsEnd attemptPlacement() {
    waitForButtonsUp();
    const GameState before = Game;
    if (!judgePlacement(Game.CursorColumn, Game.CursorRow)) {
        recordMiss();
        platformPlaySound(Sound::Refused);
        return TurnsEnd::KeepPlaying;
    }
    rememberLaidStone(before);
    // Judged once more for its sound, before the stone lies on the board.
    const Sound laid =
        placementSound(judgeCell(Game.Board, Game.CurrentStone, Game.CursorColumn, Game.CursorRow,
                                 Game.PlayerScore[Game.CurrentPlayer]));
    drawPlacedStone();
    platformPlaySound(laid);
    const PlacementResult result = commitPlacement(Game.CursorColumn, Game.CursorRow);
    if (result.bonus) showBonusPanel(result);
    if (Game.PouchPosition >= PouchSize) return TurnsEnd::PouchEmptied;
    if (!takeNextStone()) return TurnsEnd::Blocked;
    startNextStoneBeside(Game.CursorColumn, Game.CursorRow);
    return TurnsEnd::KeepPlaying;
}

static TurnsEnd openInGameMenu() {
    switch (runInGameMenu()) {
        case InGameMenuResult::RestartPlay:
            return TurnsEnd::Restart;
        case InGameMenuResult::LeavePlay:
            return TurnsEnd::BackToMainMenu;
        case InGameMenuResult::ContinuePlay:
            break;
    }
    return TurnsEnd::KeepPlaying;
}

// What a key or the pad asked of play besides a click, when its aid is on.
static void takeAskedAid() {
    switch (takePlayAid()) {
        case PlayAid::TakeBack:
            takeBackStone();
            break;
        case PlayAid::Hint:
            askSolver();
            break;
        case PlayAid::Nothing:
            break;
    }
}

// The options key during play opens the options screen over it; the board
// comes back with the next frame.
static void openOptions() {
    runOptionsMenu();
    hidePointer();
    // The click that went back is still held: it must not lay a stone.
    waitForButtonsUp();
}

// Frames until a press ends play; only the right button alone opens the menu.
static TurnsEnd runTurnFrames() {
    const FocusScope board{BoardFocus};
    takeOptionsRequest();  // a request from before play began is stale
    TurnsEnd end = TurnsEnd::KeepPlaying;
    while (end == TurnsEnd::KeepPlaying) {
        int shownCell = -1;
        const ClearingMarks* marks = solverMarksNow(&shownCell);
        const int16_t buttons = showTurnFrame(marks, shownCell);
        if (takeOptionsRequest()) {
            openOptions();
            continue;
        }
        if (buttons == 0) {
            takeAskedAid();
            continue;
        }
        end = buttons == RightButton ? openInGameMenu() : attemptPlacement();
    }
    return end;
}

// Play entry up to the first stone in hand; false when that stone fits nowhere.
static bool beginPlay() {
    hidePointer();
    if (Game.PlayerCount == 2) showStarterBox();
    drawBoard();
    showPage(BoardPage);
    Game.StartLevel = Game.CurrentLevel;
    startPlay();
    // A new attempt: nothing laid to take back, and no aid used yet.
    forgetLaidStones();
    Game.PracticeGame = 0;
    return takeNextStone();
}

// Runs turn frames until play ends; a restart from the in-game menu enters
// play again from its first step, in this same loop.
static PlayOutcome playUntilEnd(bool enterFirst) {
    bool enter = enterFirst;
    for (;;) {
        if (enter && !beginPlay()) return PlayOutcome::Blocked;
        // The click that led into play (the main menu's start, the starter
        // box, the turn-change screen) is still held: it must not lay a
        // stone or open the menu.
        waitForButtonsUp();
        switch (runTurnFrames()) {
            case TurnsEnd::KeepPlaying:  // never the end of a run of frames
            case TurnsEnd::Blocked:
                return PlayOutcome::Blocked;
            case TurnsEnd::PouchEmptied:
                return PlayOutcome::PouchEmptied;
            case TurnsEnd::BackToMainMenu:
                return PlayOutcome::BackToMainMenu;
            case TurnsEnd::Restart:
                enter = true;
                break;
        }
    }
}

PlayOutcome enterPlay() {
    return playUntilEnd(true);
}

PlayOutcome resumePlay() {
    hidePointer();
    // The incoming player's stone fits nowhere only when the level's first
    // stone fits nowhere on the opening board: that player is blocked as well.
    if (Game.LegalCellExists == 0) return PlayOutcome::Blocked;
    return playUntilEnd(false);
}
