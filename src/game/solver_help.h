// The solver's help in play: which cells of the stone in hand still leave
// a clearing of the level, and one move that keeps one.
#pragma once

#include "rules/clearing_marks.h"

// The hint action with solver help on: the first press for a position marks
// its cells, the next one shows a move that keeps a clearing. Either makes
// the game a practice game.
void askSolver();

// The marks to draw for the position on the board now, with the shown move
// in `shownCell` (-1 for none); nullptr when the solver was not asked about
// this position.
const ClearingMarks* solverMarksNow(int* shownCell);
