// Designing a deal to a difficulty: a local search over the order of a
// deal, scored by how often random play and best-points play clear it.
//
// The search only ever exchanges stones between positions, so every deal it
// makes keeps the pouch rules of the deal it starts from: each stone twice,
// the opening six of six colours. It is seeded: the same start, target,
// effort and seed give the same deal on every machine.
#pragma once

#include <cstdint>

#include "rules/stones.h"

// The shares of playouts a designed deal should be cleared by.
struct DealTarget {
    double random;
    double bestPoints;
};

struct DealSearchEffort {
    int steps;     // moves tried
    int playouts;  // per policy and move tried
};

struct DesignedDeal {
    StonePouch deal;
    double randomShare;      // estimated by the search's own playouts
    double bestPointsShare;  // the same
    int stepsTaken;
};

// One random change of order that keeps the pouch rules: two stones
// exchanged, one stone moved, a short run reversed (all among entries
// 6..71), or an opening stone exchanged for a later stone of its colour.
// `blockedAt` (may be null) weights the choice of the stone to move towards
// the entries at which playouts ended.
void mutateDeal(StonePouch& deal, uint64_t& random, const int* blockedAt);

// Simulated annealing from `start` towards `target`: the cost of a deal is
// how far, in ratio, each policy's share lies from its target (the log of
// the ratio; best points at half weight). The
// playouts of every move tried use the same random numbers (renewed now and
// then, so the search does not learn one set of them), which makes the
// comparison of two orders fair. Stops early when the cost is below 0.1
// (random within 10 % of its target, say, and best points within 20 %),
// and four times as many fresh playouts put it below 0.15.
DesignedDeal designDeal(const StonePouch& start, DealTarget target, DealSearchEffort effort,
                        uint64_t seed);
