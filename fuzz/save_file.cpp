// The save file: loaded through the level information screen of a running
// one-player game (load screen, the working file, confirmed), where only a
// save of the level's own deal whose board replays in deal order is taken;
// then the play that a loaded game leads to: the board picture rebuilt,
// play resumed with the loaded stone laid on a legal cell, the next stone
// taken with its move scan, and the level information screen built from
// the loaded state.
#include "storage/save_file.h"

#include <cstdlib>
#include <cstring>

#include "game/level_info_menu.h"
#include "game/level_setup.h"
#include "game/play_loop.h"
#include "play_steps.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/move_scan.h"
#include "rules/replay.h"
#include "rules/stone_in_hand.h"
#include "screens/board_drawing.h"
#include "screens/hint_marks.h"
#include "storage/level_file.h"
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

    Script script;
    script.click(InfoLoad).click(WorkingFileSpot).click(DialogYes).rightClick(Nowhere);
    restartMachine(script.actions);
    untilScriptEnds(runLevelInfo);

    // A game that loads can go on: its stone is the deal's next one, and it
    // fits somewhere.
    if (Game.GameLoadedFlag == 1 && (Game.PouchPosition >= PouchSize ||
                                     Game.CurrentStone != CurrentRecord.deal[Game.PouchPosition] ||
                                     !firstLegalCell(Game.CurrentStone))) {
        std::abort();
    }

    // A game that loads is the level's own and a position play can reach:
    // its deal is the level file's, and its board lays again in deal order
    // with its score and multiplier.
    if (Game.GameLoadedFlag == 1) {
        LevelRecord levelsOwn{};
        const ReplayedPosition position{&Game.Board, CurrentRecord.deal, Game.PouchPosition,
                                        Game.PlayerScore[1], Game.Multiplier[1]};
        if (!readLevelRecordOf(Game.CurrentLevel, levelsOwn) ||
            std::memcmp(levelsOwn.deal, CurrentRecord.deal, PouchSize) != 0 ||
            !replaysInDealOrder(position)) {
            std::abort();
        }
    }

    // As the in-game menu does after the screen.
    if (Game.GameLoadedFlag == 1) {
        drawBoard();
        Game.GameLoadedFlag = 0;
    }

    script = Script{};
    if (const auto cell = firstLegalCell(Game.CurrentStone))
        script.layStone(cell->column, cell->row);
    restartMachine(script.actions);
    untilScriptEnds([] { resumePlay(); });

    takeNextStone();
    drawHintMarks();
    script = Script{}.rightClick(Nowhere);
    restartMachine(script.actions);
    untilScriptEnds(runLevelInfo);
    return 0;
}
