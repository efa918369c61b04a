/*
 * Decides whether a board could come from laying the first pouchPosition stones of a deal. The
 * checks run in a fixed order, each relying on those before it: the range of pouchPosition, the
 * opening cells, the count of every stone, twins side by side, and last the walk from the opening
 * cells. Both arguments are only read.
 */
#include "rules/laid_board.h"

#include "rules/level_start.h"

namespace {

bool holdsTheDealtStones(const Board& board, const StoneId* deal, int pouchPosition) {
    // Counts up for the stones dealt and down for the stones on the board.
    int balance[StoneKinds + 1] = {};
    for (int entry = 0; entry < pouchPosition; ++entry) {
        // Tested before the value is used as an index into balance; 0 is no stone and cannot be in
        // a deal.
        if (deal[entry] < 1 || deal[entry] > StoneKinds) return false;
        ++balance[deal[entry]];
    }
    for (StoneId stone : board) {
        if (stone > StoneKinds) return false;
        if (stone != 0) --balance[stone];
    }
    // A stone dealt twice but laid once leaves 1, a stone laid without being dealt leaves -1;
    // either rejects the board.
    for (int stone = 1; stone <= StoneKinds; ++stone) {
        if (balance[stone] != 0) return false;
    }
    return true;
}

// Meant for occupied cells: on an empty cell, an empty neighbour would count as equal.
bool besideItsTwin(const Board& board, int column, int row) {
    const StoneId stone = board[cellIndex(column, row)];
    for (StoneId next : neighbours(board, column, row)) {
        if (next == stone) return true;
    }
    return false;
}

// The occupied cells reached from the opening cells through neighbours.
int stonesJoinedToTheOpening(const Board& board) {
    bool reached[BoardCellCount] = {};
    CellPosition waiting[BoardCellCount];
    int count = 0;
    for (const CellPosition& cell : OpeningCells) {
        reached[cellIndex(cell.column, cell.row)] = true;
        waiting[count++] = cell;
    }
    for (int next = 0; next < count; ++next) {
        const CellPosition at = waiting[next];
        const int steps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        for (const auto& step : steps) {
            const int column = at.column + step[0];
            const int row = at.row + step[1];
            if (!isOnBoard(column, row)) continue;
            const int index = cellIndex(column, row);
            if (reached[index] || board[index] == 0) continue;
            // Marked when queued, not when visited, so a cell enters waiting at most once and the
            // array cannot overflow.
            reached[index] = true;
            waiting[count++] =
                CellPosition{static_cast<int16_t>(column), static_cast<int16_t>(row)};
        }
    }
    return count;
}

}  // namespace

bool isLaidFromDeal(const Board& board, const StoneId* deal, int pouchPosition) {
    if (pouchPosition < OpeningStoneCount || pouchPosition > PouchSize) return false;
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        const CellPosition cell = OpeningCells[entry];
        if (board[cellIndex(cell.column, cell.row)] != deal[entry]) return false;
    }
    if (!holdsTheDealtStones(board, deal, pouchPosition)) return false;
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            if (board[cellIndex(column, row)] != 0 && besideItsTwin(board, column, row)) {
                return false;
            }
        }
    }
    // The balance check has proved that exactly pouchPosition cells are occupied, so a smaller
    // count means a stone is cut off: with 10 dealt and one isolated, the walk finds 9.
    return stonesJoinedToTheOpening(board) == pouchPosition;
}
