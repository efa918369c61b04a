// The difficulty of a deal as a player meets it: how often simple play
// clears it. Each playout lays every stone on one of its legal cells until
// the pouch is empty (cleared) or a stone fits nowhere; the share of cleared
// playouts is the measure. Two ways of choosing the cell:
//
// - Random: any legal cell, all equally likely: a player without a plan.
// - BestPointsNow: a cell where the stone scores the most points at once,
//   ties broken at random: a player who chases points and never looks ahead.
// - LookAhead: a cell after which the fewest stones still in the pouch have
//   no legal cell at all; among those, one that leaves the fewest empty
//   cells next to the stones on which no kind still in the pouch could be
//   laid; ties broken at random: a player who thinks one stone ahead
//   (datagen/look_ahead.h).
//
// The playouts are seeded, so the same deal, count and seed always give the
// same share.
#pragma once

#include <cstdint>

#include "rules/stones.h"

enum class PlayPolicy { Random, BestPointsNow, LookAhead };

// How many of `playouts` playouts of `deal` from its opening clear it under
// `policy`, with the random numbers started from `seed`.
int clearedPlayouts(const StonePouch& deal, PlayPolicy policy, int playouts, uint64_t seed);

// The same, also counting in blockedAt[k] the playouts that ended because
// pouch entry k fitted nowhere (entries 0..71, added to what is there).
int clearedPlayouts(const StonePouch& deal, PlayPolicy policy, int playouts, uint64_t seed,
                    int* blockedAt);

// The same for random play, each playout from a seed of its own (playout k
// from seed + k, the blocked ones counted in blockedAt as above). Two deals
// that agree in their first stones then agree in the first placements of
// every playout, and after the first stone they differ in, each placement
// still draws the same number: the shares of two close orders are compared
// far more sharply than with one stream for all playouts, which loses step
// after the first playout the two deals end differently.
int clearedRandomPlayoutsPaired(const StonePouch& deal, int playouts, uint64_t seed,
                                int* blockedAt);
