/*
 * Tries the stone in hand on each legal cell of one scratch board and has the solver search every
 * resulting position from the next pouch entry on. The verdicts become the marks, and the nodes of
 * all searches are summed.
 */
#include "rules/clearing_marks.h"

#include "rules/solver.h"

ClearingMarks markClearings(const StonePouch& deal, const Board& board, int pouchPosition,
                            uint64_t nodesPerCell) {
    ClearingMarks marks{};
    marks.cells.fill(ClearingMark::NotLegal);
    marks.keepingCell = -1;
    // The exhausted position 72 stops here, before the deal would be read past its end.
    if (pouchPosition < 0 || pouchPosition >= PouchSize) return marks;
    const StoneId stone = deal[pouchPosition];
    const CellMask legal = legalCellMask(layoutOf(board), stone);
    Board after = board;
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        // Cells 64 and up sit in the high word: cell 70 is its bit 6.
        const uint64_t word = cell < 64 ? legal.low >> cell : legal.high >> (cell - 64);
        if ((word & 1) == 0) continue;
        after[cell] = stone;
        const SolveResult result = solvePosition(deal, after, pouchPosition + 1, nodesPerCell);
        // Takes the stone off again, so the next cell is tried on the original board.
        after[cell] = 0;
        marks.nodes += result.nodes;
        switch (result.verdict) {
            case SolveVerdict::Cleared:
                marks.cells[cell] = ClearingMark::Clearable;
                if (marks.keepingCell < 0) marks.keepingCell = cell;
                break;
            case SolveVerdict::Unwinnable:
                marks.cells[cell] = ClearingMark::NoClearing;
                break;
            case SolveVerdict::Undecided:
                marks.cells[cell] = ClearingMark::Undecided;
                break;
        }
    }
    return marks;
}
