// The frame of a turn: the board, the side figures, the hint marks when
// they are on, the target frame around the cell the stone would be laid in
// when the player wants it, and the stone in hand floating at the pointer.
#pragma once

#include <cstdint>

#include "rules/clearing_marks.h"

// Composes the frame with the stone at the pointer, notes the board cell
// the stone points at (CursorColumn, CursorRow and their pixels), shows the
// frame and returns the buttons held. With `solverMarks` the hint marks are
// the solver's (with `shownCell` framed, -1 for none).
int16_t showTurnFrame(const ClearingMarks* solverMarks = nullptr, int shownCell = -1);
