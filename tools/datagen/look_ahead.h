// The player who thinks one stone ahead. Of the legal cells of the stone in
// hand it takes one after which the fewest stones still in the pouch have
// no legal cell anywhere; among those, one that leaves the fewest empty
// cells next to the stones on which no kind still in the pouch could be
// laid. What is left of the pouch counts each stone, so a kind with both
// copies to come counts twice.
//
// The board keeps, for every empty cell next to a stone (the frontier), the
// kinds the placement rule accepts there. Laying a stone changes only its
// cell and the cells beside it, so trying a cell means judging at most four
// cells again.
#pragma once

#include <cstdint>

#include "rules/solver.h"
#include "rules/stones.h"

// A set of stone kinds: bit k - 1 stands for kind k (1..36).
using KindSet = uint64_t;

// The kinds the placement rule accepts on `cell` of `board`: none on an
// occupied cell or one without neighbours.
KindSet kindsAcceptedAt(const Board& board, int cell);

struct LookAheadBoard {
    Board board;
    CellMask frontier;                 // empty cells with a stone beside them
    KindSet accepted[BoardCellCount];  // for the frontier cells; 0 elsewhere
};

LookAheadBoard lookAheadBoardOf(const Board& board);

// Lays `stone` on the empty cell `cell`.
void layOnLookAheadBoard(LookAheadBoard& board, StoneId stone, int cell);

// The cells the player would choose for pouch entry `position` of `deal`,
// entries after it being what is left in the pouch, written to `cells` in
// index order; returns how many (0 when the stone fits nowhere).
int lookAheadChoices(const LookAheadBoard& board, const StonePouch& deal, int position, int* cells);
