// The difficulty of a deal as a player meets it: how often random legal
// play clears it. Each playout lays every stone on one of its legal cells,
// chosen at random, until the pouch is empty (cleared) or a stone fits
// nowhere; the share of cleared playouts is the measure. The playouts are
// seeded, so the same deal, count and seed always give the same share.
#pragma once

#include <cstdint>

#include "rules/stones.h"

// How many of `playouts` random legal playouts of `deal` from its opening
// clear it, with the random numbers started from `seed`.
int clearedPlayouts(const StonePouch& deal, int playouts, uint64_t seed);
