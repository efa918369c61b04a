// The hint marks: a small mark on every cell where the stone in hand may be
// laid, exactly the cells the move scan accepts.
#pragma once

// Copies the hint mark opaquely from the stone sheet into the compose page
// on every legal cell of Board.
void drawHintMarks();
