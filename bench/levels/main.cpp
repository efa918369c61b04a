// The figures of the level set: how long the choice of the 200 levels
// takes, what the solver said about the candidate deals, and how long it
// takes to solve each shipped level from its opening.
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

template <typename T>
T medianOf(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    std::vector<double> choiceTimes;
    LevelSet set;
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point start = Clock::now();
        set = chooseLevelSet();
        choiceTimes.push_back(secondsSince(start));
    }
    std::printf(
        "choice of the level set (deal, solve, measure, order), 3 runs: min %.3f s, median %.3f "
        "s\n",
        *std::min_element(choiceTimes.begin(), choiceTimes.end()), medianOf(choiceTimes));
    const double candidates = set.candidates;
    std::printf(
        "candidate deals: %d; cleared %d (%.1f %%), proved unwinnable %d (%.1f %%), "
        "undecided within %llu nodes %d (%.1f %%)\n",
        set.candidates, set.cleared, 100 * set.cleared / candidates, set.unwinnable,
        100 * set.unwinnable / candidates, static_cast<unsigned long long>(CandidateNodeBudget),
        set.undecided, 100 * set.undecided / candidates);

    std::vector<double> levelTimes;
    std::vector<uint64_t> levelNodes;
    for (const ShippedLevel& level : set.levels) {
        std::vector<double> times;
        SolveResult result{};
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
    std::printf(
        "solver per shipped level (median of %d runs each): median %.1f us, max %.1f us; "
        "nodes median %llu, max %llu\n",
        repeats, 1e6 * medianOf(levelTimes),
        1e6 * *std::max_element(levelTimes.begin(), levelTimes.end()),
        static_cast<unsigned long long>(medianOf(levelNodes)),
        static_cast<unsigned long long>(*std::max_element(levelNodes.begin(), levelNodes.end())));
    std::printf("cleared by random legal play: level 1 %.1f %%, level %zu %.1f %%\n",
                100 * set.levels.front().clearedShare, set.levels.size(),
                100 * set.levels.back().clearedShare);
    std::printf("mean share per block of 20 levels:");
    for (size_t first = 0; first < set.levels.size(); first += 20) {
        double sum = 0;
        const size_t last = std::min(set.levels.size(), first + 20);
        for (size_t k = first; k < last; ++k) sum += set.levels[k].clearedShare;
        std::printf(" %.1f", 100 * sum / static_cast<double>(last - first));
    }
    std::printf(" %%\n");
    return 0;
}
