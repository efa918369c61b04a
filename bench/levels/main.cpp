// The figures of the level set: how long the generator takes to check and
// solve the 200 designed deals, and how long it takes to solve each shipped
// level from its opening.
//
//   bench_levels [REPEATS]   (each shipped level solved REPEATS times, default 21)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "datagen/levels.h"
#include "rules/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The vector is passed by value, so sorting leaves the caller's order alone. It must hold at least
// one value. With 21 values the result is index 10, the true middle; with an even count it is the
// upper of the two middle values, so four values give the third smallest.
template <typename T>
T medianOf(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // atoi yields 0 for text that is no number, and max lifts that, 0 and negatives to 1, so each
    // level has at least one time for medianOf.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    std::vector<double> choiceTimes;
    LevelSet set;
    // Each run replaces the set; the last one is the set measured below.
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point start = Clock::now();
        set = chooseLevelSet();
        choiceTimes.push_back(secondsSince(start));
    }
    std::printf("choice of the level set (check, solve), 3 runs: min %.3f s, median %.3f s\n",
                *std::min_element(choiceTimes.begin(), choiceTimes.end()), medianOf(choiceTimes));

    std::vector<double> levelTimes;
    std::vector<uint64_t> levelNodes;
    for (const ShippedLevel& level : set.levels) {
        std::vector<double> times;
        SolveResult result{};
        // Every repeat solves the same deal under the same node budget; only the last result is
        // kept for the verdict and node count.
        for (int k = 0; k < repeats; ++k) {
            const Clock::time_point start = Clock::now();
            result = solveDeal(level.deal, CandidateNodeBudget);
            times.push_back(secondsSince(start));
        }
        if (result.verdict != SolveVerdict::Cleared)
            std::printf("a shipped level is not cleared\n");
        levelTimes.push_back(medianOf(times));
        levelNodes.push_back(result.nodes);
    }
    // Times are held in seconds, hence the factor 1e6 for microseconds. The maximum is the largest
    // of the per-level medians, so a single slow repeat doesn't show up in it.
    std::printf(
        "solver per shipped level (median of %d runs each): median %.1f us, max %.1f us; "
        "nodes median %llu, max %llu\n",
        repeats, 1e6 * medianOf(levelTimes),
        1e6 * *std::max_element(levelTimes.begin(), levelTimes.end()),
        static_cast<unsigned long long>(medianOf(levelNodes)),
        static_cast<unsigned long long>(*std::max_element(levelNodes.begin(), levelNodes.end())));
    std::printf(
        "recorded shares: level 1 random %.2f %%, best points %.2f %%, look-ahead %.2f %%; "
        "level %zu random %.2f %%, best points %.2f %%, look-ahead %.2f %%\n",
        100 * set.levels.front().randomShare, 100 * set.levels.front().bestPointsShare,
        100 * set.levels.front().lookAheadShare, set.levels.size(),
        100 * set.levels.back().randomShare, 100 * set.levels.back().bestPointsShare,
        100 * set.levels.back().lookAheadShare);
    return 0;
}
