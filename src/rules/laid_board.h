// Whether a board can be the result of play: the stones of a deal laid one
// by one, each on a cell that took it.
#pragma once

#include "rules/stones.h"

// True when `board` holds what laying `deal` up to `pouchPosition` (6..72)
// leaves: the opening stones on their cells; every other stone dealt so far
// on some cell, and no stone besides; no stone beside its twin; and every
// stone joined to an opening stone through neighbours, since each stone is
// laid next to one already there.
bool isLaidFromDeal(const Board& board, const StoneId* deal, int pouchPosition);
