// Taking laid stones back in a one-player game: the whole game state as it
// was before each stone of this play was laid, to return to exactly.
#pragma once

#include "rules/game_state.h"

// Play of a level begins (or a saved game was loaded): no stone to take back.
void forgetLaidStones();

// A stone was just laid; `before` is the game state as it was while the
// stone was still in hand, before its placement was judged.
void rememberLaidStone(const GameState& before);

// True when the player switched take back on, plays alone and laid a stone
// in this play.
bool takeBackPossible();

// Returns the game state to what it was before the last stone was laid
// (board, pouch position, score, multiplier, stones left, hint state),
// marks the game as practice and draws the board picture anew.
void takeBackStone();
