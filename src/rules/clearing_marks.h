// The solver's word on the stone in hand: for every cell it may be laid on,
// whether the level can still be cleared after laying it there, and a cell
// that keeps a clearing. Each cell gets its own node budget, so that a
// press never takes longer than the budgets of the legal cells together.
#pragma once

#include <array>
#include <cstdint>

#include "rules/stones.h"

enum class ClearingMark : uint8_t {
    NotLegal,    // the stone may not be laid there
    Clearable,   // laid there, the rest of the deal can still be laid
    NoClearing,  // laid there, no way lays the rest of the deal
    Undecided,   // the search ran out of its budget first
};

struct ClearingMarks {
    std::array<ClearingMark, BoardCellCount> cells;
    int keepingCell;  // the first Clearable cell in index order, -1 for none
    uint64_t nodes;   // stones laid by all the searches together
};

// The nodes each legal cell may spend: the marks of the hardest positions
// of the shipped levels come within a few tens of milliseconds.
constexpr uint64_t ClearingNodesPerCell = 20000;

// Marks the cells for the stone `deal[pouchPosition]` (6..71) on `board`.
ClearingMarks markClearings(const StonePouch& deal, const Board& board, int pouchPosition,
                            uint64_t nodesPerCell = ClearingNodesPerCell);
