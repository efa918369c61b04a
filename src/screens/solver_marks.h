// The solver's marks over the board: on every cell the stone in hand may be
// laid on, whether the level can still be cleared after it, and the one
// move the solver was asked to show.
#pragma once

#include "rules/clearing_marks.h"

// Into the compose page: the hint mark on a cell that keeps a clearing, a
// dark cross on one that leaves none, the hint mark under a question mark
// on one the solver could not decide within its budget; the cell
// `shownCell` (an index column * 8 + row, -1 for none) inside a light
// frame.
void drawSolverMarks(const ClearingMarks& marks, int shownCell);
