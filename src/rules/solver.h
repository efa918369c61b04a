// The solver: can a deal still be cleared from a position, and how.
//
// Given the order of the coming stones and the board they go on, it looks
// for a clearing (a legal cell for every remaining stone, in order) by a
// depth-first search, or proves that none exists. It works on the board as
// bit masks, one bit per cell, so that the legal cells of a stone come out
// of a few shifts for the whole board at once; the playouts of the data
// generator use the same masks. Standard library and the rules only; no
// allocation while it searches.
#pragma once

#include <array>
#include <cstdint>

#include "rules/stones.h"

// A set of board cells: bit k stands for cell index k (column * 8 + row),
// cells 0..63 in `low`, 64..95 in bits 0..31 of `high`.
struct CellMask {
    uint64_t low;
    uint64_t high;
};

inline bool maskIsEmpty(CellMask mask) {
    return (mask.low | mask.high) == 0;
}

// The number of cells in the set.
int maskCount(CellMask mask);

// The cell index of the n-th cell (0-based, in index order) of the set;
// n must be below maskCount.
int nthCell(CellMask mask, int n);

// The board as masks: the occupied cells, and the cells holding a stone of
// each colour and of each pattern (index 1..6; 0 is unused).
struct StoneLayout {
    CellMask occupied;
    CellMask colour[7];
    CellMask pattern[7];
};

// The layout of a board. A cell holding an id outside 1..36 counts as
// occupied by a stone that agrees with nothing.
StoneLayout layoutOf(const Board& board);

// Puts `stone` (1..36) on the empty cell `cell`, or takes it off again.
void layStone(StoneLayout& layout, StoneId stone, int cell);
void liftStone(StoneLayout& layout, StoneId stone, int cell);

// Exactly the cells on which judgeCell accepts `stone`; none for an id
// outside 1..36.
CellMask legalCellMask(const StoneLayout& layout, StoneId stone);

enum class SolveVerdict {
    Cleared,     // a clearing was found: `cells` holds it
    Unwinnable,  // the whole search found none: no clearing exists
    Undecided,   // the node budget ran out first
};

struct SolveResult {
    SolveVerdict verdict;
    uint64_t nodes;  // stones laid during the search
    // For Cleared: the cell index on which pouch entry k is laid, for every
    // k from the starting pouch position to 71; the other entries are 0xFF.
    std::array<uint8_t, PouchSize> cells;
};

// Searches for a clearing of `deal` from `board` with pouch entries
// `pouchPosition` .. 71 still to come, trying at most `nodeBudget`
// placements. Unwinnable is answered only when the search is complete.
SolveResult solvePosition(const StonePouch& deal, const Board& board, int pouchPosition,
                          uint64_t nodeBudget);

// The same from the level's start: the opening stones on their cells and
// pouch entry 6 in hand.
SolveResult solveDeal(const StonePouch& deal, uint64_t nodeBudget);
