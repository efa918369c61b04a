// steine-dealsearch TABLE [--threads N]
//
// Designs the deals of the 200 levels and writes them as a table of stone
// orders to TABLE (tools/datagen/designed_deals.inc), which the data
// generator turns into level files. Each level has a target share of
// random and of best-points playouts that clear it, falling geometrically
// from level 1 to level 200; its deal starts from a winnable deal of the
// game's own dealing and is improved by annealing (datagen/deal_search.h)
// until it meets the target or the effort is spent. The solver proves every
// kept deal winnable. Every level's search has its own seed, so the table
// is the same whatever the number of threads.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "datagen/datagen.h"
#include "datagen/deal_search.h"
#include "datagen/difficulty.h"
#include "datagen/levels.h"
#include "rules/level_start.h"
#include "rules/random.h"
#include "rules/solver.h"

namespace {

struct Start {
    StonePouch deal;
    double share;  // of the screening playouts
    bool taken;
};

// Winnable deals of the game's dealing from the level seed, with a first
// estimate of how often random play clears them.
std::vector<Start> dealtStarts() {
    std::vector<Start> starts;
    seedRandom(LevelSeed);
    for (int index = 0; index < CandidateDeals; ++index) {
        StonePouch deal{};
        uint8_t stoneCount[StoneKinds + 1] = {};
        dealStones(deal.data(), stoneCount);
        if (solveDeal(deal, CandidateNodeBudget).verdict != SolveVerdict::Cleared) continue;
        const int cleared = clearedPlayouts(deal, PlayPolicy::Random, 256, 1000u + index);
        starts.push_back({deal, cleared / 256.0, false});
    }
    return starts;
}

// The target of a level, geometric between the ends.
DealTarget targetOf(int level) {
    const double t = static_cast<double>(level - 1) / (ShippedLevels - 1);
    return {DesignedEasiest.random * std::pow(DesignedHardest.random / DesignedEasiest.random, t),
            DesignedEasiest.bestPoints *
                std::pow(DesignedHardest.bestPoints / DesignedEasiest.bestPoints, t)};
}

// More steps where the dealt deals lie far from the target, more playouts
// where the share to be told apart is small.
DealSearchEffort effortFor(DealTarget target) {
    const int playouts = std::clamp(static_cast<int>(64 / target.random), 256, 4096);
    const int steps = target.random > 0.3    ? 15000
                      : target.random > 0.15 ? 12000
                      : target.random > 0.02 ? 4000
                                             : 3000;
    return {steps, playouts};
}

struct Designed {
    StonePouch deal;
    DealTarget target;
    double random;      // of the final measure
    double bestPoints;  // the same
    int steps;
    int tries;
};

constexpr int FinalPlayouts = 20000;
constexpr int Tries = 4;

// The ratio distance of the measured shares from the target, as the search
// counts it.
double missOf(const Designed& d) {
    const double floor = 0.5 / FinalPlayouts;
    return std::fabs(std::log(std::max(d.random, floor) / d.target.random)) +
           0.5 * std::fabs(std::log(std::max(d.bestPoints, floor) / d.target.bestPoints));
}

// The shares of the final measure, the same random numbers for every
// chain of a level.
void measure(Designed& d, uint64_t seed) {
    d.random = clearedPlayouts(d.deal, PlayPolicy::Random, FinalPlayouts, seed) /
               static_cast<double>(FinalPlayouts);
    d.bestPoints = clearedPlayouts(d.deal, PlayPolicy::BestPointsNow, FinalPlayouts, ~seed) /
                   static_cast<double>(FinalPlayouts);
}

// The gentlest levels ask for more than the search reaches, and one chain
// may end well below another: they get several, and keep the best.
int chainsFor(DealTarget target) {
    return target.random > 0.3 ? 2 : 1;
}

Designed designLevel(int level, const StonePouch& start) {
    const DealTarget target = targetOf(level);
    Designed best{start, target, 0, 0, 0, 0};
    const uint64_t measureSeed = 0xF1A1u * 1000 + level;
    int steps = 0;
    int kept = 0;
    int attempt = 0;
    for (; attempt < chainsFor(target) + Tries - 1 && kept < chainsFor(target); ++attempt) {
        const DesignedDeal found = designDeal(start, target, effortFor(target),
                                              (uint64_t{LevelSeed} << 20) + level * 8 + attempt);
        steps += found.stepsTaken;
        if (solveDeal(found.deal, CandidateNodeBudget).verdict != SolveVerdict::Cleared) continue;
        Designed measured{found.deal, target, 0, 0, 0, 0};
        measure(measured, measureSeed);
        if (kept == 0 || missOf(measured) < missOf(best)) best = measured;
        ++kept;
    }
    if (kept == 0) measure(best, measureSeed);  // the dealt start, which the solver cleared
    best.steps = steps;
    best.tries = attempt;
    return best;
}

double logShare(double share) {
    return std::log(std::max(share, 0.5 / FinalPlayouts));
}

constexpr int BlockSize = 10;

// The largest ratio of a block's mean share to the mean of the block before,
// over both policies: below 1 when every block is cleared less often than
// the one before.
double worstBlockRatio(const std::vector<Designed>& levels) {
    double worst = 0;
    double before[2] = {0, 0};
    for (size_t first = 0; first < levels.size(); first += BlockSize) {
        double sum[2] = {0, 0};
        for (size_t k = first; k < first + BlockSize && k < levels.size(); ++k) {
            sum[0] += levels[k].random;
            sum[1] += levels[k].bestPoints;
        }
        for (int policy = 0; policy < 2; ++policy) {
            if (first > 0) worst = std::max(worst, sum[policy] / std::max(before[policy], 1e-9));
            before[policy] = sum[policy];
        }
    }
    return worst;
}

// Easiest first, by a weighted sum of the two policies' log shares; of a few
// weights the one whose blocks fall most surely for both.
void orderLevels(std::vector<Designed>& levels) {
    std::vector<Designed> best;
    double bestRatio = 0;
    for (double weight : {0.25, 0.5, 1.0, 2.0, 4.0}) {
        std::vector<Designed> order = levels;
        std::stable_sort(order.begin(), order.end(),
                         [weight](const Designed& a, const Designed& b) {
                             return logShare(a.random) + weight * logShare(a.bestPoints) >
                                    logShare(b.random) + weight * logShare(b.bestPoints);
                         });
        const double ratio = worstBlockRatio(order);
        if (best.empty() || ratio < bestRatio) {
            best = order;
            bestRatio = ratio;
        }
    }
    levels = best;
}

// How often two stones drawn one after the other share a colour, or a
// pattern, over the whole set.
void printVariety(const std::vector<Designed>& levels, const std::vector<Start>& starts) {
    auto shares = [](const StonePouch& deal, int& colour, int& pattern) {
        for (int entry = OpeningStoneCount + 1; entry < PouchSize; ++entry) {
            if (colourOf(deal[entry]) == colourOf(deal[entry - 1])) ++colour;
            if (patternOf(deal[entry]) == patternOf(deal[entry - 1])) ++pattern;
        }
    };
    int colour = 0, pattern = 0;
    for (const Designed& d : levels) shares(d.deal, colour, pattern);
    const double pairs = static_cast<double>(levels.size()) * (PouchSize - OpeningStoneCount - 1);
    int dealtColour = 0, dealtPattern = 0;
    for (const Start& start : starts) shares(start.deal, dealtColour, dealtPattern);
    const double dealtPairs =
        static_cast<double>(starts.size()) * (PouchSize - OpeningStoneCount - 1);
    std::fprintf(stderr,
                 "consecutive stones of one colour: %.1f %% (dealt %.1f %%), of one pattern: "
                 "%.1f %% (dealt %.1f %%)\n",
                 100 * colour / pairs, 100 * dealtColour / dealtPairs, 100 * pattern / pairs,
                 100 * dealtPattern / dealtPairs);
    std::set<std::array<StoneId, 20>> firstTwenty;
    for (const Designed& d : levels) {
        std::array<StoneId, 20> first{};
        std::copy_n(d.deal.begin(), first.size(), first.begin());
        firstTwenty.insert(first);
    }
    std::fprintf(stderr, "levels with first 20 stones of their own: %zu of %zu\n",
                 firstTwenty.size(), levels.size());
}

void printCurve(const std::vector<Designed>& levels) {
    for (int policy = 0; policy < 2; ++policy) {
        std::fprintf(stderr,
                     "%s, mean per block of 10 (%%):", policy == 0 ? "random" : "best points");
        for (size_t first = 0; first < levels.size(); first += BlockSize) {
            double sum = 0;
            for (size_t k = first; k < first + BlockSize && k < levels.size(); ++k)
                sum += policy == 0 ? levels[k].random : levels[k].bestPoints;
            std::fprintf(stderr, " %.2f", 100 * sum / BlockSize);
        }
        std::fprintf(stderr, "\n");
    }
    std::fprintf(stderr,
                 "level 1: random %.2f %%, best points %.2f %%; level %zu: random %.2f %%, best "
                 "points %.2f %%; worst block ratio %.3f\n",
                 100 * levels.front().random, 100 * levels.front().bestPoints, levels.size(),
                 100 * levels.back().random, 100 * levels.back().bestPoints,
                 worstBlockRatio(levels));
}

std::string tableText(const std::vector<Designed>& levels) {
    std::string text =
        "// The designed deals of levels 1..200, easiest first, written by\n"
        "// steine-dealsearch (tools/dealsearch; docs/levels.md). Each entry: the\n"
        "// share of 20,000 random and of 20,000 best-points playouts that cleared\n"
        "// the deal when it was designed, in millionths, then its 72 stones in\n"
        "// dealing order. Made by the tool, not by hand.\n";
    char field[32];
    for (const Designed& d : levels) {
        std::snprintf(field, sizeof field, "{%ld, %ld, {", std::lround(d.random * 1e6),
                      std::lround(d.bestPoints * 1e6));
        text.append(field);
        for (int entry = 0; entry < PouchSize; ++entry) {
            const bool last = entry + 1 == PouchSize;
            std::snprintf(field, sizeof field, "%d%s", d.deal[entry],
                          last               ? "}},\n"
                          : entry % 24 == 23 ? ",\n  "
                                             : ", ");
            text.append(field);
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tablePath;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (argv[i][0] != '-' && tablePath.empty()) {
            tablePath = argv[i];
        } else {
            tablePath.clear();
            break;
        }
    }
    if (tablePath.empty()) {
        std::fprintf(stderr, "usage: steine-dealsearch TABLE [--threads N]\n");
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();

    std::vector<Start> starts = dealtStarts();
    // Each level starts from the unused dealt deal nearest its target.
    std::vector<StonePouch> startOf(ShippedLevels);
    for (int level = 1; level <= ShippedLevels; ++level) {
        const double target = targetOf(level).random;
        Start* nearest = nullptr;
        for (Start& start : starts) {
            if (start.taken) continue;
            if (nearest == nullptr || std::fabs(std::log((start.share + 0.002) / target)) <
                                          std::fabs(std::log((nearest->share + 0.002) / target)))
                nearest = &start;
        }
        nearest->taken = true;
        startOf[level - 1] = nearest->deal;
    }

    std::vector<Designed> designed(ShippedLevels);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < threads; ++k) {
        workers.emplace_back([&] {
            for (int index = next++; index < ShippedLevels; index = next++) {
                designed[index] = designLevel(index + 1, startOf[index]);
                std::fprintf(stderr,
                             "level %3d: random %.4f (target %.4f), best points %.4f "
                             "(target %.4f), %d steps, %d tries\n",
                             index + 1, designed[index].random, designed[index].target.random,
                             designed[index].bestPoints, designed[index].target.bestPoints,
                             designed[index].steps, designed[index].tries);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    orderLevels(designed);
    std::ofstream out(tablePath, std::ios::binary);
    out << tableText(designed);
    if (!out.flush()) {
        std::fprintf(stderr, "steine-dealsearch: could not write %s\n", tablePath.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    printCurve(designed);
    printVariety(designed, starts);
    std::fprintf(stderr, "%zu dealt winnable starts; %.0f s on %u threads\n", starts.size(),
                 seconds, threads);
    return 0;
}
