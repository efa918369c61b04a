/*
 * Supplies the tables behind colourOf and patternOf and the bounds-checked neighbour lookup.
 */
#include "rules/stones.h"

// Id 9: 8 mod 6 + 1 gives colour 3, 8 div 6 + 1 pattern 2.
const uint8_t ColourTable[StoneKinds + 1] = {
    0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6,
    1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6,
};

const uint8_t PatternTable[StoneKinds + 1] = {
    0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3,
    4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6,
};

static StoneId cellOrEmpty(const Board& board, int column, int row) {
    // Unchecked, column 3, row -1 would read index 23, column 2's bottom cell.
    return isOnBoard(column, row) ? board[cellIndex(column, row)] : 0;
}

std::array<StoneId, 4> neighbours(const Board& board, int column, int row) {
    return {cellOrEmpty(board, column - 1, row), cellOrEmpty(board, column, row - 1),
            cellOrEmpty(board, column + 1, row), cellOrEmpty(board, column, row + 1)};
}
