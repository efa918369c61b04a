// Designing a deal to a difficulty: a local search over the order of a
// deal, scored by how often three players clear it (random, best points
// now, one stone ahead: datagen/difficulty.h) and by where random play is
// blocked.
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
    double lookAhead;
};

// Where random play ends: a level is hard because many stones ask for
// foresight, not because one early stone fits almost nowhere. No single
// entry may end more than DeadliestStoneLimit of the blocked random
// playouts, and fewer than BlockedEarlyLimit of all random playouts may
// end before stone EarlyStones (counted from 1, the opening included).
constexpr double DeadliestStoneLimit = 0.35;
constexpr double BlockedEarlyLimit = 0.75;
constexpr int EarlyStones = 30;
// The search aims below the limits, so that fresh random numbers do not
// carry a deal across them, and counts each share beyond its aim this many
// times the log ratio of a share to its target.
constexpr double DeadliestAim = DeadliestStoneLimit - 0.05;
constexpr double BlockedEarlyAim = BlockedEarlyLimit - 0.1;
constexpr double SpreadWeight = 20;

// Above this target the look-ahead player's share counts only when it is
// lower than the target.
constexpr double GentlestLookAhead = 0.985;

struct PlayoutEnds {
    double deadliestStone;  // the largest share of the blocked playouts one entry ends
    double blockedEarly;    // the share of all playouts blocked before stone EarlyStones
};

// The two figures from the counts of blocked playouts per entry.
PlayoutEnds playoutEndsOf(const int* blockedAt, int playouts);

struct DealSearchEffort {
    int steps;               // moves tried
    int playouts;            // per move tried, random play
    int bestPointsPlayouts;  // per move tried, best points (0: not counted)
    int lookAheadPlayouts;   // per move tried, the look-ahead player (0: not counted)
    // Keeps every kind once among the first 36 entries and the opening six
    // of six patterns as well as six colours: the shape of the gentlest
    // deals.
    bool firstCopiesFirst;
    // Drops a move whose first quarter of random playouts clears clearly
    // fewer than the same quarter of the current order, and returns the
    // order that scored best on fresh random numbers (each time they are
    // renewed) rather than the last: for a search that only wants random
    // play to clear more often.
    bool quickReject;
    // The temperature the annealing starts at (it falls to 0.002): about
    // the cost a worse move may add and still be taken now and then. 0.1
    // for a fresh search; lower for one that goes on from a good order.
    double firstTemperature;
    // Scores random play with a seed of its own for every playout
    // (clearedRandomPlayoutsPaired), so that two close orders are told
    // apart by far fewer playouts.
    bool pairedPlayouts;
};

struct DesignedDeal {
    StonePouch deal;
    double randomShare;      // estimated by the search's own playouts
    double bestPointsShare;  // the same
    double lookAheadShare;   // the same
    PlayoutEnds ends;        // the same, of the random playouts
    int stepsTaken;
};

// True when every kind comes once among entries 0..35 and the opening six
// show six patterns.
bool hasFirstCopiesFirst(const StonePouch& deal);

// The deal reordered so that it has the shape above, the order within each
// half kept as far as the shape allows. The pouch rules are kept.
StonePouch firstCopiesFirst(const StonePouch& deal);

// One random change of order that keeps the pouch rules: two stones
// exchanged, one stone moved, a short run reversed (all among entries
// 6..71), or an opening stone exchanged for a later stone of its colour.
// `blockedAt` (may be null) weights the choice of the stone to move towards
// the entries at which playouts ended.
void mutateDeal(StonePouch& deal, uint64_t& random, const int* blockedAt);

// Simulated annealing from `start` towards `target`. The cost of a deal is
// how far, in ratio, each player's share lies from its target (the log of
// the ratio for random and best points, best points at half weight; the log
// of the odds for the look-ahead player, whose shares lie near 1 on gentle
// levels), plus a penalty where random play ends too often at one stone or
// too early. The playouts of every move tried use the same random numbers
// (renewed now and then, so the search does not learn one set of them),
// which makes the comparison of two orders fair. Stops early when the cost
// is below 0.1 and four times as many fresh playouts put it below 0.15.
DesignedDeal designDeal(const StonePouch& start, DealTarget target, DealSearchEffort effort,
                        uint64_t seed);
