// The game loop: entry into play, the turn frames with the floating stone,
// the placement on release and the in-game menu.
#include "game/announcements.h"
#include "game/in_game_menu.h"
#include "game/play.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "input/mouse.h"
#include "rules/board_drawing.h"
#include "rules/level_start.h"
#include "rules/move_scan.h"
#include "rules/placement.h"
#include "storage/level_file.h"

constexpr PageId BoardPage = 1;
constexpr PageId SheetPage = 2;
constexpr PageId FramePage = 5;

// The floating stone's top-left corner never passes these, so that the
// whole stone stays on the screen.
constexpr int16_t PointerLimitX = 282;
constexpr int16_t PointerLimitY = 175;

// The stone's target cell is the one holding this point of its picture.
constexpr int16_t TargetOffsetX = 6;
constexpr int16_t TargetOffsetY = 8;

// What follows a turn frame's button press. Restart asks for play to be
// entered again.
enum class TurnsEnd { KeepPlaying, Blocked, PouchEmptied, BackToMainMenu, Restart };

void holdStoneAtPouchPosition() {
    Game.CurrentStone = Game.PouchPosition < PouchSize ? CurrentRecord.deal[Game.PouchPosition] : 0;
    const SheetPosition picture = stonePicturePosition(Game.CurrentStone);
    Game.StoneSheetX = picture.x;
    Game.StoneSheetY = picture.y;
    Game.CurrentColour = colourOf(Game.CurrentStone);
    Game.CurrentPattern = patternOf(Game.CurrentStone);
}

bool takeNextStone() {
    holdStoneAtPouchPosition();
    Game.LegalCellExists = findLegalCell();
    return Game.LegalCellExists != 0;
}

// One pass: composes the frame with the stone at the pointer, shows it and
// returns the buttons held.
static int16_t turnFrame() {
    copyPage(BoardPage, FramePage);
    drawStatusNumbers();
    readPointerPosition();
    if (Game.LegalCellExists != 0 && Game.HintsOn == 1) drawHintMarks();
    if (PointerY > PointerLimitY) PointerY = PointerLimitY;
    if (PointerX > PointerLimitX) PointerX = PointerLimitX;
    blitRectTransparent(SheetPage, Game.StoneSheetX, Game.StoneSheetY, CellSize, CellSize,
                        FramePage, PointerX, PointerY);
    Game.CursorColumn = static_cast<int16_t>((PointerX + TargetOffsetX) / CellSize);
    Game.CursorRow = static_cast<int16_t>((PointerY + TargetOffsetY) / CellSize);
    Game.CursorCellX = static_cast<int16_t>(CellSize * Game.CursorColumn);
    Game.CursorCellY = static_cast<int16_t>(CellSize * Game.CursorRow);
    showPage(FramePage);
    return readMouseButtons();
}

static void waitForButtonsUp() {
    while (readMouseButtons() != 0) {
    }
}

// A press of the left button (alone or with others): the stone is laid on
// release, on the cell of the last frame.
static TurnsEnd attemptPlacement() {
    waitForButtonsUp();
    if (!judgePlacement(Game.CursorColumn, Game.CursorRow)) {
        recordMiss();
        return TurnsEnd::KeepPlaying;
    }
    drawPlacedStone();
    const PlacementResult result = commitPlacement(Game.CursorColumn, Game.CursorRow);
    if (result.bonus) showBonusPanel(result);
    if (Game.PouchPosition >= PouchSize) return TurnsEnd::PouchEmptied;
    return takeNextStone() ? TurnsEnd::KeepPlaying : TurnsEnd::Blocked;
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

// Frames until a press ends play; only the right button alone opens the menu.
static TurnsEnd runTurnFrames() {
    TurnsEnd end = TurnsEnd::KeepPlaying;
    while (end == TurnsEnd::KeepPlaying) {
        const int16_t buttons = turnFrame();
        if (buttons == 0) continue;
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
