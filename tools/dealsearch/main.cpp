// steine-dealsearch TABLE [--threads N] [--checkpoint FILE] [--levels A-B,C,...]
//                   [--again ROUND] [--gentlest CHAINS STEPS] [--playouts N]
//                   [--from-gentlest] [--shaped] [--finish]
//
// Designs the deals of the 200 levels and writes them as a table of stone
// orders to TABLE (tools/datagen/designed_deals.inc), which the data
// generator turns into level files. Each level has a target share of
// random, best-points and look-ahead playouts that clear it, falling from
// level 1 to level 200, and limits on where random play ends; its deal
// starts from the deal of the same level in the committed table and is
// improved by annealing (datagen/deal_search.h) until it meets the target
// or the effort is spent. The solver proves every kept deal winnable.
//
// The search takes long, so every finished level is appended to the
// checkpoint file at once (TABLE.checkpoint unless named); a run started
// again skips the levels found there. The table is written when all 200
// levels are in the checkpoint, or with --finish from what is there, the
// committed deal standing in for a level not yet searched. --again ROUND
// searches the levels named by --levels once more, from their designs in
// the checkpoint and with seeds of that round, and keeps a result that
// lies nearer the target. Every level's
// search has its own seed, so the table is the same whatever the number of
// threads and however often the run was broken off.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "datagen/datagen.h"
#include "datagen/deal_search.h"
#include "datagen/difficulty.h"
#include "datagen/levels.h"
#include "rules/level_start.h"
#include "rules/solver.h"

namespace {

// The target of a level: random and best points geometric between the
// ends, the look-ahead player's odds the same.
DealTarget targetOf(int level) {
    const double t = static_cast<double>(level - 1) / (ShippedLevels - 1);
    auto geometric = [t](double first, double last) { return first * std::pow(last / first, t); };
    auto odds = [](double share) { return share / (1 - share); };
    const double lookAheadOdds =
        geometric(odds(DesignedEasiest.lookAhead), odds(DesignedHardest.lookAhead));
    return {geometric(DesignedEasiest.random, DesignedHardest.random),
            geometric(DesignedEasiest.bestPoints, DesignedHardest.bestPoints),
            lookAheadOdds / (1 + lookAheadOdds)};
}

// Levels whose random target lies this high are the gentle end, which the
// search does not reach: they get two chains, one of them keeping every
// kind once before the second copies, and many more steps.
constexpr double GentleTarget = 0.5;

// More playouts where the share to be told apart is small or the steps
// between orders are fine.
DealSearchEffort effortFor(DealTarget target, bool firstCopiesFirst) {
    if (target.random > GentleTarget)
        return {20000, 2000, 500, 64, firstCopiesFirst, false, 0.1, false};
    const double lookAheadRare = std::min(target.lookAhead, 1 - target.lookAhead);
    const int playouts = std::clamp(static_cast<int>(64 / target.random), 512, 4096);
    const int lookAheadPlayouts = std::clamp(static_cast<int>(32 / lookAheadRare), 256, 1024);
    const int steps = target.random > 0.15 ? 3000 : 2500;
    return {steps, playouts, playouts, lookAheadPlayouts, false, false, 0.1, false};
}

struct Designed {
    StonePouch deal;
    double random;      // of the final measure
    double bestPoints;  // the same
    double lookAhead;   // the same
    PlayoutEnds ends;   // the same, random play
    int steps;
};

constexpr int FinalPlayouts = TablePlayouts;
constexpr int Tries = 3;

// The final measure, the same random numbers for every chain of a level.
void measure(Designed& d, uint64_t seed) {
    int blockedAt[PouchSize] = {};
    d.random = clearedPlayouts(d.deal, PlayPolicy::Random, FinalPlayouts, seed, blockedAt) /
               static_cast<double>(FinalPlayouts);
    d.ends = playoutEndsOf(blockedAt, FinalPlayouts);
    d.bestPoints = clearedPlayouts(d.deal, PlayPolicy::BestPointsNow, FinalPlayouts, ~seed) /
                   static_cast<double>(FinalPlayouts);
    d.lookAhead = clearedPlayouts(d.deal, PlayPolicy::LookAhead, FinalPlayouts, seed ^ 0x1A1Au) /
                  static_cast<double>(FinalPlayouts);
}

double logShare(double share) {
    return std::log(std::max(share, 0.5 / FinalPlayouts));
}

double logOdds(double share) {
    const double floor = 0.5 / FinalPlayouts;
    const double clamped = std::clamp(share, floor, 1 - floor);
    return std::log(clamped / (1 - clamped));
}

// How far the final measure lies from the target, as the search counts it.
double missOf(const Designed& d, DealTarget target) {
    const double lookAheadMiss =
        target.lookAhead > GentlestLookAhead && d.lookAhead >= target.lookAhead
            ? 0
            : std::fabs(logOdds(d.lookAhead) - logOdds(target.lookAhead));
    return std::fabs(logShare(d.random) - std::log(target.random)) +
           0.5 * std::fabs(logShare(d.bestPoints) - std::log(target.bestPoints)) + lookAheadMiss +
           SpreadWeight * (std::max(0.0, d.ends.deadliestStone - DeadliestAim) +
                           std::max(0.0, d.ends.blockedEarly - BlockedEarlyAim));
}

uint64_t measureSeedOf(int level) {
    return 0xF1A2u * 1000 + level;
}

// The best of the level's chains that the solver clears; the start (which
// the solver cleared for the committed table) when none does.
Designed designLevel(int level, const StonePouch& start, int round) {
    const DealTarget target = targetOf(level);
    Designed best{start, 0, 0, 0, {}, 0};
    measure(best, measureSeedOf(level));
    double bestMiss = missOf(best, target);
    const bool gentle = target.random > GentleTarget;
    const int chains = gentle ? 2 : 1;
    int kept = 0;
    int steps = 0;
    for (int attempt = 0; attempt < chains + Tries - 1 && kept < chains; ++attempt) {
        const bool shaped = gentle && attempt % 2 == 0;
        const DesignedDeal found = designDeal(start, target, effortFor(target, shaped),
                                              (uint64_t{LevelSeed} << 24) + level * 16 + attempt +
                                                  (uint64_t{static_cast<unsigned>(round)} << 40));
        steps += found.stepsTaken;
        if (solveDeal(found.deal, CandidateNodeBudget).verdict != SolveVerdict::Cleared) continue;
        ++kept;
        Designed measured{found.deal, 0, 0, 0, {}, 0};
        measure(measured, measureSeedOf(level));
        const double miss = missOf(measured, target);
        if (miss < bestMiss) {
            best = measured;
            bestMiss = miss;
        }
    }
    best.steps = steps;
    return best;
}

constexpr int BlockSize = 10;
constexpr int Policies = 3;

double shareOf(const Designed& d, int policy) {
    return policy == 0 ? d.random : policy == 1 ? d.bestPoints : d.lookAhead;
}

// The geometric mean of the look-ahead shares of up to four neighbours
// (two on each side).
double neighbourMean(const std::vector<Designed>& levels, size_t k) {
    double sum = 0;
    int count = 0;
    for (int offset : {-2, -1, 1, 2}) {
        const long other = static_cast<long>(k) + offset;
        if (other < 0 || other >= static_cast<long>(levels.size())) continue;
        sum += logShare(levels[other].lookAhead);
        ++count;
    }
    return std::exp(sum / count);
}

// What an order of the levels costs: every block of ten that is not
// cleared less often than the one before by some player, and every level
// whose look-ahead share strays far from its neighbours'.
double orderPenalty(const std::vector<Designed>& levels) {
    double penalty = 0;
    double before[Policies] = {};
    for (size_t first = 0; first < levels.size(); first += BlockSize) {
        double sum[Policies] = {};
        for (size_t k = first; k < first + BlockSize && k < levels.size(); ++k) {
            for (int policy = 0; policy < Policies; ++policy)
                sum[policy] += shareOf(levels[k], policy);
        }
        for (int policy = 0; policy < Policies; ++policy) {
            if (first > 0) penalty += 100 * std::max(0.0, sum[policy] / before[policy] - 0.95);
            before[policy] = sum[policy];
        }
    }
    for (size_t k = 0; k < levels.size(); ++k) {
        const double mean = neighbourMean(levels, k);
        if (mean <= 0.005) continue;
        const double stray = std::fabs(logShare(levels[k].lookAhead) - std::log(mean));
        penalty += std::max(0.0, stray - std::log(1.6));
    }
    return penalty;
}

// Easiest first, by a weighted sum of the three players' log shares (the
// look-ahead player's log odds); of a few weights the one whose order costs
// least, then exchanges of near neighbours while they lower the cost.
void orderLevels(std::vector<Designed>& levels) {
    std::vector<Designed> best;
    double bestPenalty = 0;
    for (double bestPointsWeight : {0.25, 0.5, 1.0, 2.0}) {
        for (double lookAheadWeight : {0.0, 0.25, 0.5, 1.0, 2.0, 4.0}) {
            std::vector<Designed> order = levels;
            auto key = [&](const Designed& d) {
                return logShare(d.random) + bestPointsWeight * logShare(d.bestPoints) +
                       lookAheadWeight * logOdds(d.lookAhead);
            };
            std::stable_sort(order.begin(), order.end(),
                             [&](const Designed& a, const Designed& b) { return key(a) > key(b); });
            const double penalty = orderPenalty(order);
            if (best.empty() || penalty < bestPenalty) {
                best = order;
                bestPenalty = penalty;
            }
        }
    }
    for (bool better = true; better;) {
        better = false;
        for (size_t k = 0; k + 1 < best.size(); ++k) {
            for (size_t reach = 1; reach <= 3 && k + reach < best.size(); ++reach) {
                std::swap(best[k], best[k + reach]);
                const double penalty = orderPenalty(best);
                if (penalty < bestPenalty - 1e-12) {
                    bestPenalty = penalty;
                    better = true;
                } else {
                    std::swap(best[k], best[k + reach]);
                }
            }
        }
    }
    levels = best;
}

// How often two stones drawn one after the other share a colour, or a
// pattern, over the whole set, and whether the levels differ in their first
// twenty stones.
void printVariety(const std::vector<Designed>& levels) {
    int colour = 0, pattern = 0;
    for (const Designed& d : levels) {
        for (int entry = OpeningStoneCount + 1; entry < PouchSize; ++entry) {
            if (colourOf(d.deal[entry]) == colourOf(d.deal[entry - 1])) ++colour;
            if (patternOf(d.deal[entry]) == patternOf(d.deal[entry - 1])) ++pattern;
        }
    }
    const double pairs = static_cast<double>(levels.size()) * (PouchSize - OpeningStoneCount - 1);
    std::fprintf(stderr, "consecutive stones of one colour: %.1f %%, of one pattern: %.1f %%\n",
                 100 * colour / pairs, 100 * pattern / pairs);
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
    const char* names[Policies] = {"random", "best points", "look-ahead"};
    for (int policy = 0; policy < Policies; ++policy) {
        std::fprintf(stderr, "%s, mean per block of 10 (%%):", names[policy]);
        for (size_t first = 0; first < levels.size(); first += BlockSize) {
            double sum = 0;
            for (size_t k = first; k < first + BlockSize && k < levels.size(); ++k)
                sum += shareOf(levels[k], policy);
            std::fprintf(stderr, " %.2f", 100 * sum / BlockSize);
        }
        std::fprintf(stderr, "\n");
    }
    double deadliest = 0;
    double early = 0;
    int straying = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
        if (k >= 20) deadliest = std::max(deadliest, levels[k].ends.deadliestStone);
        early = std::max(early, levels[k].ends.blockedEarly);
        const double mean = neighbourMean(levels, k);
        if (mean > 0.01 && (levels[k].lookAhead > 2 * mean || levels[k].lookAhead < mean / 2))
            ++straying;
    }
    const Designed& first = levels.front();
    const Designed& last = levels.back();
    std::fprintf(stderr,
                 "level 1: random %.2f %%, best points %.2f %%, look-ahead %.2f %%; level %zu: "
                 "random %.3f %%, best points %.3f %%, look-ahead %.2f %%\n",
                 100 * first.random, 100 * first.bestPoints, 100 * first.lookAhead, levels.size(),
                 100 * last.random, 100 * last.bestPoints, 100 * last.lookAhead);
    std::fprintf(stderr,
                 "deadliest stone above level 20: %.1f %% of the blocked random playouts; most "
                 "blocked before stone %d: %.1f %%; look-ahead levels off their neighbours: %d\n",
                 100 * deadliest, EarlyStones, 100 * early, straying);
}

std::string tableText(const std::vector<Designed>& levels) {
    std::string text =
        "// The designed deals of levels 1..200, easiest first, written by\n"
        "// steine-dealsearch (tools/dealsearch; docs/levels.md). Each entry: the\n"
        "// share of 20,000 random, of 20,000 best-points and of 20,000 look-ahead\n"
        "// playouts that cleared the deal when it was designed, the largest share\n"
        "// of the blocked random playouts that one stone ended and the share of\n"
        "// random playouts blocked before stone 30, all in millionths, then its 72\n"
        "// stones in dealing order. Made by the tool, not by hand.\n";
    char field[96];
    for (const Designed& d : levels) {
        std::snprintf(field, sizeof field, "{%ld, %ld, %ld, %ld, %ld, {",
                      std::lround(d.random * 1e6), std::lround(d.bestPoints * 1e6),
                      std::lround(d.lookAhead * 1e6), std::lround(d.ends.deadliestStone * 1e6),
                      std::lround(d.ends.blockedEarly * 1e6));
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

// A checkpoint line: the level, the final measure, the steps, the stones.
std::string checkpointLine(int level, const Designed& d) {
    std::ostringstream line;
    line.precision(9);
    line << level << ' ' << d.random << ' ' << d.bestPoints << ' ' << d.lookAhead << ' '
         << d.ends.deadliestStone << ' ' << d.ends.blockedEarly << ' ' << d.steps;
    for (StoneId stone : d.deal) line << ' ' << int(stone);
    line << '\n';
    return line.str();
}

// The levels a checkpoint holds; a broken last line (a run killed while
// writing) is ignored.
void readCheckpoint(const std::string& path, std::vector<Designed>& designed,
                    std::vector<bool>& done) {
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream line(text);
        int level = 0;
        Designed d{};
        line >> level >> d.random >> d.bestPoints >> d.lookAhead >> d.ends.deadliestStone >>
            d.ends.blockedEarly >> d.steps;
        bool whole = static_cast<bool>(line) && level >= 1 && level <= ShippedLevels;
        for (int entry = 0; whole && entry < PouchSize; ++entry) {
            int stone = 0;
            whole = static_cast<bool>(line >> stone);
            d.deal[entry] = static_cast<StoneId>(stone);
        }
        if (!whole || !keepsPouchRules(d.deal)) continue;
        designed[level - 1] = d;
        done[level - 1] = true;
    }
}

// Level 1 asks for more than its share of the search: --gentlest runs
// `chains` chains of `steps` steps that only push random play up (best
// points and the look-ahead player kept in sight). They go on from the
// designs of the 20 gentlest levels in the checkpoint (the committed deals
// where it holds none), those with the most random clearings first: every
// other chain at a low temperature from the design as it is, the others
// afresh from its first-copies-first shape. A chain
// that beats the design it started from (more random clearings, the
// look-ahead player at 95 % or more) takes its place in the checkpoint;
// the order of the levels is made afterwards. A round of --again gives
// the chains other seeds. `playouts` random playouts score each move.
// With `fromGentlest` every chain starts from the gentlest design and
// scores random play alone, each playout with numbers of its own
// (clearedRandomPlayoutsPaired; the look-ahead player is held to 95 % by
// the final measure): as it is, half of them at a lower temperature, or
// with `shaped` afresh from its first-copies-first shape.
void searchGentlest(const LevelSet& committed, int chains, int steps, int round, int playouts,
                    bool fromGentlest, bool shapedOnly, unsigned threads,
                    std::vector<Designed>& designed, std::vector<bool>& done,
                    const std::string& checkpointPath) {
    constexpr DealTarget Up{0.95, 0.95, 0.99};
    constexpr int Gentlest = 20;
    std::vector<int> slots;  // the gentlest levels' designs, most random clearings first
    for (int level = 1; level <= Gentlest; ++level) {
        if (!done[level - 1]) {
            designed[level - 1] = Designed{committed.levels[level - 1].deal, 0, 0, 0, {}, 0};
            measure(designed[level - 1], measureSeedOf(level));
        }
        slots.push_back(level - 1);
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return designed[a].random > designed[b].random; });
    const std::vector<Designed> starts = designed;
    std::mutex writing;
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < threads; ++k) {
        workers.emplace_back([&] {
            for (int chain = next++; chain < chains; chain = next++) {
                // Even chains go on from a design as it is, odd ones start
                // afresh from its first-copies-first shape.
                const int slot = fromGentlest ? slots[0] : slots[chain / 2 % Gentlest];
                const StonePouch& start = starts[slot].deal;
                const bool shaped =
                    (chain % 2 == 1 && !fromGentlest) || shapedOnly || hasFirstCopiesFirst(start);
                const double temperature = shapedOnly                        ? 0.05
                                           : fromGentlest && chain % 2 == 1  ? 0.003
                                           : !fromGentlest && chain % 2 == 1 ? 0.05
                                                                             : 0.01;
                const int others = fromGentlest ? 0 : 1;
                const DealSearchEffort effort{steps,  playouts, 250 * others, 32 * others,
                                              shaped, true,     temperature,  fromGentlest};
                const DesignedDeal found =
                    designDeal(start, Up, effort,
                               (uint64_t{LevelSeed} << 32) + 0x6E00u + chain +
                                   (uint64_t{static_cast<unsigned>(round)} << 48));
                Designed d{found.deal, 0, 0, 0, {}, found.stepsTaken};
                const bool solved =
                    solveDeal(found.deal, CandidateNodeBudget).verdict == SolveVerdict::Cleared;
                if (solved) measure(d, measureSeedOf(slot + 1));
                std::lock_guard<std::mutex> lock(writing);
                std::fprintf(stderr,
                             "gentlest chain %d from level %d (%.4f): random %.4f, best points "
                             "%.4f, look-ahead %.4f%s\n",
                             chain, slot + 1, starts[slot].random, d.random, d.bestPoints,
                             d.lookAhead, solved ? "" : " (not solved)");
                if (!solved || d.lookAhead < 0.95 || designed[slot].random >= d.random) continue;
                designed[slot] = d;
                done[slot] = true;
                std::ofstream out(checkpointPath, std::ios::app);
                out << checkpointLine(slot + 1, d);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
}

// "A-B,C,D-E": the levels named; false for anything else.
bool parseLevels(const char* text, std::vector<bool>& named) {
    std::fill(named.begin(), named.end(), false);
    std::istringstream parts(text);
    std::string part;
    bool any = false;
    while (std::getline(parts, part, ',')) {
        int first = 0, last = 0;
        char rest = 0;
        const int read = std::sscanf(part.c_str(), "%d-%d%c", &first, &last, &rest);
        if (read == 1) last = first;
        if ((read != 1 && read != 2) || first < 1 || last > ShippedLevels || first > last)
            return false;
        for (int level = first; level <= last; ++level) named[level - 1] = true;
        any = true;
    }
    return any;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tablePath;
    std::string checkpointPath;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<bool> named(ShippedLevels, true);
    bool finish = false;
    bool usage = false;
    int gentlestChains = 0;
    int round = 0;
    int gentlestSteps = 0;
    int gentlestPlayouts = 2000;
    bool fromGentlest = false;
    bool shapedOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (std::strcmp(argv[i], "--checkpoint") == 0 && i + 1 < argc) {
            checkpointPath = argv[++i];
        } else if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            usage = !parseLevels(argv[++i], named);
        } else if (std::strcmp(argv[i], "--gentlest") == 0 && i + 2 < argc) {
            gentlestChains = std::atoi(argv[++i]);
            gentlestSteps = std::atoi(argv[++i]);
            usage = gentlestChains < 1 || gentlestSteps < 1;
        } else if (std::strcmp(argv[i], "--playouts") == 0 && i + 1 < argc) {
            gentlestPlayouts = std::atoi(argv[++i]);
            usage = gentlestPlayouts < 100;
        } else if (std::strcmp(argv[i], "--from-gentlest") == 0) {
            fromGentlest = true;
        } else if (std::strcmp(argv[i], "--shaped") == 0) {
            shapedOnly = true;
        } else if (std::strcmp(argv[i], "--again") == 0 && i + 1 < argc) {
            round = std::atoi(argv[++i]);
            usage = round < 1;
        } else if (std::strcmp(argv[i], "--finish") == 0) {
            finish = true;
        } else if (argv[i][0] != '-' && tablePath.empty()) {
            tablePath = argv[i];
        } else {
            usage = true;
        }
    }
    if (tablePath.empty() || usage) {
        std::fprintf(
            stderr,
            "usage: steine-dealsearch TABLE [--threads N] [--checkpoint FILE] "
            "[--levels A-B,C,...] [--again ROUND] [--gentlest CHAINS STEPS] [--playouts N] "
            "[--from-gentlest] [--shaped] [--finish]\n");
        return 2;
    }
    if (checkpointPath.empty()) checkpointPath = tablePath + ".checkpoint";
    const auto began = std::chrono::steady_clock::now();

    const LevelSet committed = chooseLevelSet();
    std::vector<Designed> designed(ShippedLevels);
    std::vector<bool> done(ShippedLevels, false);
    readCheckpoint(checkpointPath, designed, done);

    if (gentlestChains > 0) {
        searchGentlest(committed, gentlestChains, gentlestSteps, round, gentlestPlayouts,
                       fromGentlest, shapedOnly, threads, designed, done, checkpointPath);
    }
    std::vector<int> todo;
    if (!finish && gentlestChains == 0) {
        for (int level = 1; level <= ShippedLevels; ++level) {
            if (named[level - 1] && (!done[level - 1] || round > 0)) todo.push_back(level);
        }
    }
    std::mutex writing;
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < threads; ++k) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < todo.size(); index = next++) {
                const int level = todo[index];
                // A round after the first goes on from the level's design.
                const StonePouch& start =
                    round > 0 ? designed[level - 1].deal : committed.levels[level - 1].deal;
                const Designed d = designLevel(level, start, round);
                const DealTarget target = targetOf(level);
                std::lock_guard<std::mutex> lock(writing);
                designed[level - 1] = d;
                done[level - 1] = true;
                std::ofstream out(checkpointPath, std::ios::app);
                out << checkpointLine(level, d);
                std::fprintf(stderr,
                             "level %3d: random %.4f (%.4f), best points %.4f (%.4f), look-ahead "
                             "%.4f (%.4f), deadliest %.2f, early %.2f, %d steps\n",
                             level, d.random, target.random, d.bestPoints, target.bestPoints,
                             d.lookAhead, target.lookAhead, d.ends.deadliestStone,
                             d.ends.blockedEarly, d.steps);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    const int searched = static_cast<int>(std::count(done.begin(), done.end(), true));
    if (searched < ShippedLevels && !finish) {
        std::fprintf(stderr, "%d of %d levels in %s; the table is written when all are\n", searched,
                     ShippedLevels, checkpointPath.c_str());
        return 0;
    }
    for (int level = 1; level <= ShippedLevels; ++level) {
        if (done[level - 1]) continue;
        designed[level - 1] = Designed{committed.levels[level - 1].deal, 0, 0, 0, {}, 0};
        measure(designed[level - 1], measureSeedOf(level));
    }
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
    printVariety(designed);
    std::fprintf(stderr, "%d of %d levels searched; %.0f s on %u threads\n", searched,
                 ShippedLevels, seconds, threads);
    return 0;
}
