// The stone in the current player's hand: taken from the level's deal at
// PouchPosition, with its colour, pattern and picture position.
#pragma once

// Puts the stone at PouchPosition of CurrentRecord's deal in the current
// player's hand (no stone once the pouch is exhausted): CurrentStone, its
// colour, pattern and sheet position, and the drawing scratch values.
void holdStoneAtPouchPosition();

// Top of a turn: the next stone in hand and the move scan for it
// (LegalCellExists). False when the stone fits nowhere.
bool takeNextStone();
