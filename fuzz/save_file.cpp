// The save file: loaded through the level information screen of a running
// one-player game (load screen, the working file, confirmed), then the play
// that a loaded game leads to: the board picture rebuilt, play resumed with
// the loaded stone laid on a legal cell, the next stone taken with its move
// scan, and the level information screen built from the loaded state.
#include "storage/save_file.h"

#include "game/level_setup.h"
#include "game/play_loop.h"
#include "game/results.h"
#include "game/turn_change.h"
#include "play_steps.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/move_scan.h"
#include "rules/stone_in_hand.h"
#include "screens/board_drawing.h"
#include "screens/hint_marks.h"
#include "screens/level_info.h"
#include "screens/play_panels.h"
#include "support.h"
#include "support/game_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetProgram();
    removeUserFile("STO1.LEV");
    prepareOnePlayerGame();
    prepareLevel();
    startPlay();
    takeNextStone();
    writeInputFile(WorkingSaveFileName, data, size);

    std::vector<ScriptAction> script;
    addClickActions(script, InfoLoad.x, InfoLoad.y);
    addClickActions(script, WorkingFileSpot.x, WorkingFileSpot.y);
    addClickActions(script, DialogYes.x, DialogYes.y);
    addClickActions(script, Nowhere.x, Nowhere.y, 2);
    restartMachine(script);
    untilScriptEnds(showLevelInfo);

    // As the in-game menu does after the screen.
    if (Game.GameLoadedFlag == 1) {
        drawBoard();
        Game.GameLoadedFlag = 0;
    }

    script.clear();
    if (const auto cell = firstLegalCell(Game.CurrentStone)) addLayStoneActions(script, *cell);
    restartMachine(script);
    untilScriptEnds([] { resumePlay(); });

    takeNextStone();
    drawHintMarks();
    script.clear();
    addClickActions(script, Nowhere.x, Nowhere.y, 2);
    restartMachine(script);
    untilScriptEnds(showLevelInfo);
    return 0;
}
