// Annealing over the orders of a deal.
#include "datagen/deal_search.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "datagen/difficulty.h"

namespace {

// xorshift64: the search's own random numbers.
uint64_t nextRandom64(uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

int randomBelow(uint64_t& state, int n) {
    return static_cast<int>(((nextRandom64(state) >> 32) * static_cast<uint64_t>(n)) >> 32);
}

double randomUnit(uint64_t& state) {
    return static_cast<double>(nextRandom64(state) >> 11) * 0x1.0p-53;
}

constexpr int FirstDrawn = OpeningStoneCount;
constexpr int DrawnCount = PouchSize - OpeningStoneCount;

// An entry 6..71, more likely one at which many playouts ended.
int entryToMove(uint64_t& random, const int* blockedAt) {
    if (blockedAt != nullptr && randomBelow(random, 3) > 0) {
        int total = 0;
        for (int entry = FirstDrawn; entry < PouchSize; ++entry) total += blockedAt[entry];
        if (total > 0) {
            int pick = randomBelow(random, total);
            for (int entry = FirstDrawn; entry < PouchSize; ++entry) {
                pick -= blockedAt[entry];
                if (pick < 0) return entry;
            }
        }
    }
    return FirstDrawn + randomBelow(random, DrawnCount);
}

// Ratio distance of a share from its target; a share of 0 counts as half a
// playout, so that a deal nobody clears is not infinitely far.
double distance(double share, double target, int playouts) {
    const double floor = 0.5 / playouts;
    return std::fabs(std::log(std::max(share, floor) / target));
}

// The same on the odds, share / (1 - share): near 0 it is the ratio of the
// shares, near 1 the ratio of the failures. Above a target of 98.5 % only
// a share below it counts: the gentlest levels cannot be too gentle for a
// player who thinks.
double oddsDistance(double share, double target, int playouts) {
    if (target > GentlestLookAhead && share >= target) return 0;
    const double floor = 0.5 / playouts;
    const double clamped = std::clamp(share, floor, 1 - floor);
    return std::fabs(std::log(clamped / (1 - clamped)) - std::log(target / (1 - target)));
}

struct Scored {
    double cost;
    double random;
    double bestPoints;
    double lookAhead;
    PlayoutEnds ends;
    int blockedAt[PouchSize];  // of all three players
    int randomQuarter;         // cleared of the first quarter of the random playouts
};

int randomCleared(const StonePouch& deal, const DealSearchEffort& effort, int playouts,
                  uint64_t seed, int* blockedAt) {
    return effort.pairedPlayouts
               ? clearedRandomPlayoutsPaired(deal, playouts, seed, blockedAt)
               : clearedPlayouts(deal, PlayPolicy::Random, playouts, seed, blockedAt);
}

void score(const StonePouch& deal, DealTarget target, DealSearchEffort effort, uint64_t seed,
           Scored& scored) {
    int randomBlocked[PouchSize] = {};
    scored.random = randomCleared(deal, effort, effort.playouts, seed, randomBlocked) /
                    static_cast<double>(effort.playouts);
    std::copy(std::begin(randomBlocked), std::end(randomBlocked), std::begin(scored.blockedAt));
    // A player given no playouts is not measured and costs nothing.
    auto shareOf = [&](PlayPolicy policy, int playouts, uint64_t policySeed) {
        return playouts == 0
                   ? 0.0
                   : clearedPlayouts(deal, policy, playouts, policySeed, scored.blockedAt) /
                         static_cast<double>(playouts);
    };
    scored.bestPoints =
        shareOf(PlayPolicy::BestPointsNow, effort.bestPointsPlayouts, seed ^ 0x5DEECE66Du);
    scored.lookAhead = shareOf(PlayPolicy::LookAhead, effort.lookAheadPlayouts, seed ^ 0xA5A5A5A5u);
    scored.ends = playoutEndsOf(randomBlocked, effort.playouts);
    // The playouts follow one stream of random numbers, so the first quarter
    // of them is what a quarter as many from the same seed give.
    scored.randomQuarter =
        effort.quickReject ? randomCleared(deal, effort, effort.playouts / 4, seed, nullptr) : 0;
    // Random play counts double against best points: it is the measure the
    // hardest levels are held to.
    scored.cost =
        distance(scored.random, target.random, effort.playouts) +
        (effort.bestPointsPlayouts == 0
             ? 0.0
             : 0.5 * distance(scored.bestPoints, target.bestPoints, effort.bestPointsPlayouts)) +
        (effort.lookAheadPlayouts == 0
             ? 0.0
             : oddsDistance(scored.lookAhead, target.lookAhead, effort.lookAheadPlayouts)) +
        SpreadWeight * (std::max(0.0, scored.ends.deadliestStone - DeadliestAim) +
                        std::max(0.0, scored.ends.blockedEarly - BlockedEarlyAim));
}

constexpr double CloseEnough = 0.15;
constexpr double LastTemperature = 0.002;
constexpr int StepsPerSeed = 300;
constexpr int ShapeTries = 64;

}  // namespace

PlayoutEnds playoutEndsOf(const int* blockedAt, int playouts) {
    int blocked = 0;
    int deadliest = 0;
    int early = 0;
    for (int entry = 0; entry < PouchSize; ++entry) {
        blocked += blockedAt[entry];
        deadliest = std::max(deadliest, blockedAt[entry]);
        if (entry + 1 < EarlyStones) early += blockedAt[entry];
    }
    return {blocked == 0 ? 0.0 : static_cast<double>(deadliest) / blocked,
            playouts == 0 ? 0.0 : static_cast<double>(early) / playouts};
}

bool hasFirstCopiesFirst(const StonePouch& deal) {
    constexpr int Half = PouchSize / 2;
    uint64_t kinds = 0;
    for (int entry = 0; entry < Half; ++entry) kinds |= uint64_t{1} << deal[entry];
    unsigned patterns = 0;
    for (int entry = 0; entry < OpeningStoneCount; ++entry)
        patterns |= 1u << patternOf(deal[entry]);
    return std::popcount(kinds) == Half && patterns == 0x7Eu;
}

StonePouch firstCopiesFirst(const StonePouch& deal) {
    StonePouch shaped{};
    // The opening keeps its colours; a pattern met twice gives way to the
    // first one not yet shown.
    unsigned patterns = 0;
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        int pattern = patternOf(deal[entry]);
        if ((patterns & (1u << pattern)) != 0) {
            pattern = 1;
            while ((patterns & (1u << pattern)) != 0) ++pattern;
        }
        patterns |= 1u << pattern;
        shaped[entry] = stoneOf(colourOf(deal[entry]), pattern);
    }
    // The rest in the order the deal brings them: a kind's first copy
    // into the first half unless the opening holds it, the other into the
    // second.
    bool firstPlaced[StoneKinds + 1] = {};
    bool secondPlaced[StoneKinds + 1] = {};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) firstPlaced[shaped[entry]] = true;
    int first = OpeningStoneCount;
    int second = PouchSize / 2;
    for (int k = 0; k < PouchSize; ++k) {
        const StoneId stone = deal[(OpeningStoneCount + k) % PouchSize];
        if (!firstPlaced[stone]) {
            firstPlaced[stone] = true;
            shaped[first++] = stone;
        } else if (!secondPlaced[stone]) {
            secondPlaced[stone] = true;
            shaped[second++] = stone;
        }
    }
    return shaped;
}

void mutateDeal(StonePouch& deal, uint64_t& random, const int* blockedAt) {
    const int from = entryToMove(random, blockedAt);
    const int to = FirstDrawn + randomBelow(random, DrawnCount);
    auto at = [&deal](int entry) { return deal.begin() + entry; };
    switch (randomBelow(random, 5)) {
        case 0:
            std::swap(deal[from], deal[to]);
            break;
        case 1:  // the stone moves to `to`, the ones between close up
            if (from < to) {
                std::rotate(at(from), at(from + 1), at(to + 1));
            } else {
                std::rotate(at(to), at(from), at(from + 1));
            }
            break;
        case 2: {  // a run of 2..8 around `from` reversed
            const int length = 2 + randomBelow(random, 7);
            const int first = std::clamp(from - length / 2, FirstDrawn, PouchSize - length);
            std::reverse(at(first), at(first + length));
            break;
        }
        case 3: {  // the stone comes earlier
            const int earlier = FirstDrawn + randomBelow(random, from - FirstDrawn + 1);
            std::rotate(at(earlier), at(from), at(from + 1));
            break;
        }
        default: {  // an opening stone exchanged for a later stone of its colour
            const int opening = randomBelow(random, OpeningStoneCount);
            const int start = randomBelow(random, DrawnCount);
            for (int k = 0; k < DrawnCount; ++k) {
                const int later = FirstDrawn + (start + k) % DrawnCount;
                if (colourOf(deal[later]) == colourOf(deal[opening])) {
                    std::swap(deal[opening], deal[later]);
                    break;
                }
            }
            break;
        }
    }
}

DesignedDeal designDeal(const StonePouch& start, DealTarget target, DealSearchEffort effort,
                        uint64_t seed) {
    uint64_t random = seed * 0x9E3779B97F4A7C15u + 1;
    uint64_t playoutSeed = seed;
    StonePouch current = effort.firstCopiesFirst ? firstCopiesFirst(start) : start;
    Scored now{};
    Scored tried{};
    score(current, target, effort, playoutSeed, now);
    Scored best = now;
    StonePouch bestOrder = current;
    int step = 0;
    for (; step < effort.steps; ++step) {
        if (now.cost <= CloseEnough) {
            // Close enough by these playouts; four times as many fresh ones
            // must agree before the search stops.
            playoutSeed = nextRandom64(random);
            DealSearchEffort checking = effort;
            checking.playouts *= 4;
            checking.bestPointsPlayouts *= 4;
            checking.lookAheadPlayouts *= 4;
            Scored check{};
            score(current, target, checking, playoutSeed, check);
            if (check.cost <= 1.5 * CloseEnough) break;
            score(current, target, effort, playoutSeed, now);
        } else if (step > 0 && step % StepsPerSeed == 0) {
            playoutSeed = nextRandom64(random);
            score(current, target, effort, playoutSeed, now);
            // Numbers the order has not been chosen on: a fair measure of it,
            // while the order kept at the end flatters the last numbers.
            if (effort.quickReject && now.cost < best.cost) {
                best = now;
                bestOrder = current;
            }
        }
        const double temperature =
            effort.firstTemperature * std::pow(LastTemperature / effort.firstTemperature,
                                               static_cast<double>(step) / effort.steps);
        StonePouch candidate = current;
        mutateDeal(candidate, random, now.blockedAt);
        for (int again = 0; effort.firstCopiesFirst && !hasFirstCopiesFirst(candidate); ++again) {
            candidate = current;
            if (again == ShapeTries) break;
            mutateDeal(candidate, random, now.blockedAt);
        }
        if (candidate == current) continue;
        if (effort.quickReject) {
            const int quarter = effort.playouts / 4;
            const double p = std::clamp(now.random, 0.05, 0.95);
            const double margin = 1.5 * std::sqrt(quarter * p * (1 - p));
            if (randomCleared(candidate, effort, quarter, playoutSeed, nullptr) <
                now.randomQuarter - margin)
                continue;
        }
        score(candidate, target, effort, playoutSeed, tried);
        if (tried.cost <= now.cost ||
            randomUnit(random) < std::exp((now.cost - tried.cost) / temperature)) {
            current = candidate;
            now = tried;
        }
    }
    if (effort.quickReject)
        return {bestOrder, best.random, best.bestPoints, best.lookAhead, best.ends, step};
    return {current, now.random, now.bestPoints, now.lookAhead, now.ends, step};
}
