// Annealing over the orders of a deal.
#include "datagen/deal_search.h"

#include <algorithm>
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

struct Scored {
    double cost;
    double random;
    double bestPoints;
    int blockedAt[PouchSize];
};

void score(const StonePouch& deal, DealTarget target, int playouts, uint64_t seed, Scored& scored) {
    std::fill(std::begin(scored.blockedAt), std::end(scored.blockedAt), 0);
    scored.random = clearedPlayouts(deal, PlayPolicy::Random, playouts, seed, scored.blockedAt) /
                    static_cast<double>(playouts);
    scored.bestPoints = clearedPlayouts(deal, PlayPolicy::BestPointsNow, playouts,
                                        seed ^ 0x5DEECE66Du, scored.blockedAt) /
                        static_cast<double>(playouts);
    // Random play counts double: it is the measure the hardest levels are
    // held to.
    scored.cost = distance(scored.random, target.random, playouts) +
                  0.5 * distance(scored.bestPoints, target.bestPoints, playouts);
}

constexpr double CloseEnough = 0.1;
constexpr double FirstTemperature = 0.1;
constexpr double LastTemperature = 0.002;
constexpr int StepsPerSeed = 500;

}  // namespace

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
    StonePouch current = start;
    Scored now{};
    Scored tried{};
    score(current, target, effort.playouts, playoutSeed, now);
    int step = 0;
    for (; step < effort.steps; ++step) {
        if (now.cost <= CloseEnough) {
            // Close enough by these playouts; four times as many fresh ones
            // must agree before the search stops.
            playoutSeed = nextRandom64(random);
            Scored check{};
            score(current, target, 4 * effort.playouts, playoutSeed, check);
            if (check.cost <= 1.5 * CloseEnough) break;
            score(current, target, effort.playouts, playoutSeed, now);
        } else if (step > 0 && step % StepsPerSeed == 0) {
            playoutSeed = nextRandom64(random);
            score(current, target, effort.playouts, playoutSeed, now);
        }
        const double temperature =
            FirstTemperature *
            std::pow(LastTemperature / FirstTemperature, static_cast<double>(step) / effort.steps);
        StonePouch candidate = current;
        mutateDeal(candidate, random, now.blockedAt);
        score(candidate, target, effort.playouts, playoutSeed, tried);
        if (tried.cost <= now.cost ||
            randomUnit(random) < std::exp((now.cost - tried.cost) / temperature)) {
            current = candidate;
            now = tried;
        }
    }
    return {current, now.random, now.bestPoints, step};
}
