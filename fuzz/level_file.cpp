// The level file: read at the level set-up, then the first turn of play
// through the game loop (the first stone laid on its first legal cell), the
// result booked into the high-score table (and the file written when it
// changed), and the level set up again as the main menu does.
//
// Bytes past the 261 of the record, which the loader never reads, give the
// score that is booked.
#include "storage/level_file.h"

#include <cstring>

#include "game/level_setup.h"
#include "game/play_loop.h"
#include "play_steps.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "support.h"
#include "support/game_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetProgram();
    prepareOnePlayerGame();
    CurrentRecord = LevelRecord{};  // nothing but what the file brings
    writeInputFile("STO1.LEV", data, size);

    prepareLevel();

    Script script;
    const StoneId first = CurrentRecord.deal[OpeningStoneCount];
    if (const auto cell = firstLegalCell(first)) script.layStone(cell->column, cell->row);
    restartMachine(script.actions);
    untilScriptEnds([] { enterPlay(); });

    uint32_t score = Game.PlayerScore[1];
    if (size >= LevelRecordBytes + 4) {
        std::memcpy(&score, data + LevelRecordBytes, 4);
    }
    Game.PlayerScore[1] = score;
    (void)enterHighScore();
    prepareLevel();
    return 0;
}
