#include "game/program.h"

#include <cstring>

#include "game/level_end.h"
#include "game/level_reached.h"
#include "game/level_setup.h"
#include "game/main_menu.h"
#include "game/play_loop.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/events.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/level_record.h"
#include "rules/random.h"
#include "screens/colour_marks.h"
#include "screens/intro.h"
#include "screens/main_menu_screen.h"
#include "screens/notices.h"
#include "screens/player_setup.h"
#include "screens/texts.h"
#include "storage/progress_file.h"
#include "text/entry.h"
#include "text/font.h"

// Everything the program keeps back to its start values: the game state, the
// level record, pages, palettes, font, pointer and the shared text buffers.
static void resetProgramMemory() {
    resetGameState();
    CurrentRecord = LevelRecord{};
    CurrentRecordLevel = 0;
    resetPages();
    resetPalettes();
    resetPccValues();
    resetMouseState();
    std::memset(FontTable, 0, sizeof FontTable);
    std::memset(EntryText, 0, sizeof EntryText);
    resetNotices();
}

// The level the previous run ended at; level 1 without a progress file or
// with a stored level that has no level (201 after the last one was cleared).
static void readProgress() {
    Game.CurrentLevel = 1;
    loadProgress();
    if (Game.CurrentLevel < 1 || Game.CurrentLevel > LastLevel) Game.CurrentLevel = 1;
}

// The stone set and board the player chose in an earlier run; the sheet
// holds stone set 1 before.
static void useChosenStoneSetAndBoard() {
    Game.StoneSet = static_cast<uint8_t>(platformChosenStoneSet());
    Game.BoardBackground = static_cast<uint8_t>(platformChosenBoard());
    if (Game.StoneSet != 1) loadStoneSet(Game.StoneSet);
}

// In the browser one tab plays at a time. While another tab plays, this one
// touches none of the player's files; once the player takes the game over
// here, it reads them as the other tab left them.
static void takeOverFromAnotherTab() {
    if (!platformPlaysElsewhere()) return;
    tellPlaysElsewhere();
    platformTakeOverPlay();
    readProgress();
    loadStoneSet(1);
    useChosenStoneSetAndBoard();
}

void runProgram() {
    resetProgramMemory();
    // From here on, closing the window ends the program the orderly way. The
    // progress is read first, so that quitting during the intro keeps the
    // stored level instead of overwriting it with level 1.
    setQuitHandler(endProgramAsTheWindowCloses);
    readProgress();

    seedRandom(platformClockSeconds());
    loadPcxPicture(ComposePage, SheetPage, "TAV1.PCX", 1);  // stone set 1
    markStoneColours();
    useChosenStoneSetAndBoard();
    loadFont("Z88.FNT");
    loadPaletteFile("KLVPAL1.PAL");
    setVideoMode(VideoModeGraphics);
    applyPalette();
    resetMouse();
    hidePointer();
    takeOverFromAnotherTab();
    // A second copy on the same files is told once that both are kept; a
    // browser that keeps no files, that nothing will be kept.
    if (platformAnotherCopyRuns()) tellAlreadyOpen();
    if (!platformPlayerFilesKept()) tellFilesNotKept();
    loadRawPicture(BoardPage, "KLVKIT1.PIC");

    playIntro();

    for (uint32_t& best : Game.BestScore) best = 0;
    setUpPlayers();
    prepareLevel();
    runTopLevelCycle();
}

// Runs the level end for a play that ended blocked or with the pouch
// emptied, and play again as long as the turn passes to the other player.
// Returns when the main menu follows.
static void finishPlay(PlayOutcome outcome) {
    while (outcome != PlayOutcome::BackToMainMenu) {
        const LevelEndNext next =
            outcome == PlayOutcome::Blocked ? playerBlocked() : pouchEmptied();
        if (next == LevelEndNext::EndProgram) endProgram();
        if (next == LevelEndNext::MainMenu) return;
        outcome = resumePlay();
    }
}

void runTopLevelCycle() {
    for (;;) {
        if (runMainMenu() == MenuChoice::QuitProgram) endProgram();
        finishPlay(enterPlay());
        keepLevelReached();
        // Every way back to the main menu prepares the level afresh.
        prepareLevel();
    }
}

// The end of the program with the player told of what could not be kept;
// while the window closes only on stderr, since no click can answer a box.
[[noreturn]] static void endProgramTelling(bool boxAllowed) {
    keepLevelReached(boxAllowed);
    if (!platformKeepSettings()) {
        tellNotKept(KeptFile::Settings, "steine.cfg", WriteCause::ByTheGame, boxAllowed);
    }
    setVideoMode(VideoModeText);
    platformPrintText(gameTexts().closingLine);
    platformExit();
}

void endProgram() {
    endProgramTelling(true);
}

void endProgramAsTheWindowCloses() {
    endProgramTelling(false);
}
