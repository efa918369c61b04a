#include "play_steps.h"

#include <cstring>

#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/random.h"
#include "storage/level_file.h"

std::optional<BoardCell> firstLegalCell(StoneId stone) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            if (judgeCell(Game.Board, stone, column, row, 0).accepted) {
                return BoardCell{column, row};
            }
        }
    }
    return std::nullopt;
}

void addClickActions(std::vector<ScriptAction>& script, int x, int y, int buttons) {
    script.push_back(moveTo(x, y));
    script.push_back(clickAt(x, y, buttons));
}

void addLayStoneActions(std::vector<ScriptAction>& script, BoardCell cell) {
    // The stone's target is the cell under the point 6 right of and 8 below
    // the pointer.
    addClickActions(script, CellSize * cell.column + 6, CellSize * cell.row + 4);
}

void prepareOnePlayerGame() {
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
