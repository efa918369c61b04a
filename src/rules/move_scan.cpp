/*
 * Tries the current stone on the cells of the board through the shared placement rule, either
 * stopping at the first cell that takes it or marking them all.
 */
#include "rules/move_scan.h"

#include "rules/game_state.h"
#include "rules/placement.h"

uint8_t findLegalCell() {
    return fitsAnywhere(Game.Board, Game.CurrentStone) ? 1 : 0;
}

bool fitsAnywhere(const Board& board, StoneId stone) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            // The score affects only the points of a superscore, never acceptance, so 0 will do.
            if (judgeCell(board, stone, column, row, 0).accepted) return true;
        }
    }
    return false;
}

std::array<bool, BoardCellCount> legalCells() {
    std::array<bool, BoardCellCount> legal{};
    for (int16_t row = 0; row < BoardRows; ++row) {
        for (int16_t column = 0; column < BoardColumns; ++column) {
            legal[cellIndex(column, row)] = isLegalPlacement(column, row);
        }
    }
    return legal;
}
