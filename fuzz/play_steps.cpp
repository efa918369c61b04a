/*
 * Finds a stone's first legal cell by asking judgeCell about the live Game.Board, and puts a
 * repeatable one-player game into the globals.
 */
#include "play_steps.h"

#include <cstring>

#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/random.h"
#include "storage/level_file.h"

std::optional<Cell> firstLegalCell(StoneId stone) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            if (judgeCell(Game.Board, stone, column, row, 0).accepted) {
                return Cell{column, row};
            }
        }
    }
    return std::nullopt;
}

void prepareOnePlayerGame() {
    // Built on the first call only: later calls copy the same record back and leave the random
    // generator as it is.
    static LevelRecord dealt = [] {
        LevelRecord record{};
        seedRandom(20240601);
        dealStones(record.deal, record.stoneCount);
        for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(record, k);
        return record;
    }();
    CurrentRecord = dealt;
    Game.CurrentLevel = 1;
    Game.PlayerCount = 1;
    std::strcpy(Game.PlayerName[1], "EVA");
}
