// The change of turn in a two-player game.
#pragma once

#include <cstdint>

// Hands play to `toPlayer`: boards and pouch positions are parked and
// swapped, the new player is announced and the board picture rebuilt. A
// forced change (the other player is done) scans the incoming stone afresh.
void changeTurn(uint8_t toPlayer, bool forced);
