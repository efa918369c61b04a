// Choosing the level set: deal, solve, measure, pick, order.
//
// The candidates are dealt one after the other from LevelSeed. The solver
// sorts out the deals that cannot be cleared (or that it cannot settle
// within its budget); every other one has a clearing in hand. A quick
// measure of how often random legal play clears each of them gives the
// range to choose from; 200 are picked along evenly spaced steps of that
// share, from the easiest to the hardest, measured once more with fresh
// playouts, and ordered by that last measure, easiest first.
#include "datagen/levels.h"

#include <algorithm>
#include <cstring>

#include "datagen/datagen.h"
#include "datagen/difficulty.h"
#include "platform/platform.h"
#include "rules/level_start.h"
#include "rules/random.h"
#include "storage/level_file.h"

namespace {

enum PlayoutStage : uint64_t { Screening = 1, Measuring = 2 };

// The random numbers of one stage of one candidate's playouts.
uint64_t playoutSeed(int candidate, PlayoutStage stage) {
    return (uint64_t{LevelSeed} << 32) ^ (static_cast<uint64_t>(candidate) << 2) ^ stage;
}

struct Candidate {
    int index;
    StonePouch deal;
    SolveResult solution;
    int screened;  // cleared screening playouts
};

// The ranks (into `sorted`, easiest first) of the levels to ship: for
// shares stepping evenly from the easiest's down to the hardest's, the
// first candidate at or below each step, each rank above the one before
// and leaving room for the levels still to come.
std::vector<size_t> pickedRanks(const std::vector<Candidate>& sorted) {
    std::vector<size_t> ranks;
    const size_t count = sorted.size();
    if (count <= static_cast<size_t>(ShippedLevels)) {
        for (size_t rank = 0; rank < count; ++rank) ranks.push_back(rank);
        return ranks;
    }
    const double easiest = sorted.front().screened;
    const double hardest = sorted.back().screened;
    size_t rank = 0;
    for (int level = 0; level < ShippedLevels; ++level) {
        const double step = easiest - (easiest - hardest) * level / (ShippedLevels - 1);
        size_t at = rank;
        while (at < count && sorted[at].screened > step) ++at;
        if (level > 0) at = std::max(at, ranks.back() + 1);
        at = std::min(at, count - static_cast<size_t>(ShippedLevels - level));
        ranks.push_back(at);
        rank = at;
    }
    return ranks;
}

// The share of the measuring playouts of `candidate` that clear its deal.
double measuredShare(const StonePouch& deal, int candidate, int playouts) {
    return static_cast<double>(clearedPlayouts(deal, playouts, playoutSeed(candidate, Measuring))) /
           playouts;
}

}  // namespace

LevelSet chooseLevelSet() {
    LevelSet set;
    std::vector<Candidate> winnable;
    seedRandom(LevelSeed);
    for (int index = 0; index < CandidateDeals; ++index) {
        Candidate candidate{index, {}, {}, 0};
        uint8_t stoneCount[StoneKinds + 1] = {};
        dealStones(candidate.deal.data(), stoneCount);
        candidate.solution = solveDeal(candidate.deal, CandidateNodeBudget);
        ++set.candidates;
        switch (candidate.solution.verdict) {
            case SolveVerdict::Cleared:
                ++set.cleared;
                candidate.screened = clearedPlayouts(candidate.deal, ScreeningPlayouts,
                                                     playoutSeed(index, Screening));
                winnable.push_back(candidate);
                break;
            case SolveVerdict::Unwinnable:
                ++set.unwinnable;
                break;
            case SolveVerdict::Undecided:
                ++set.undecided;
                break;
        }
    }

    std::stable_sort(winnable.begin(), winnable.end(), [](const Candidate& a, const Candidate& b) {
        return a.screened > b.screened;
    });
    for (size_t rank : pickedRanks(winnable)) {
        const Candidate& picked = winnable[rank];
        set.levels.push_back({picked.deal, picked.index, picked.solution,
                              measuredShare(picked.deal, picked.index, MeasuringPlayouts)});
    }
    // Easiest first; on an equal share the candidate dealt first.
    std::stable_sort(set.levels.begin(), set.levels.end(),
                     [](const ShippedLevel& a, const ShippedLevel& b) {
                         return a.clearedShare > b.clearedShare;
                     });
    return set;
}

bool writeLevelFiles(const LevelSet& set) {
    bool ok = true;
    for (size_t k = 0; k < set.levels.size(); ++k) {
        LevelRecord record{};
        for (int entry = 0; entry < PouchSize; ++entry) {
            const StoneId stone = set.levels[k].deal[entry];
            record.deal[entry] = stone;
            record.stoneCount[stone] += 1;
        }
        for (int entry = 0; entry < HighScoreEntryCount; ++entry) setDefaultEntry(record, entry);
        uint8_t bytes[LevelRecordBytes];
        encodeLevelRecord(record, bytes);
        const FileName name = levelFileName(static_cast<uint8_t>(k + 1));
        ok = platformWriteFile(name.text, bytes, sizeof bytes) && ok;
    }
    return ok;
}

std::string solutionLines(const LevelSet& set) {
    std::string text;
    for (size_t k = 0; k < set.levels.size(); ++k) {
        text += std::to_string(k + 1);
        for (int entry = OpeningStoneCount; entry < PouchSize; ++entry) {
            const int cell = set.levels[k].solution.cells[entry];
            text += ' ' + std::to_string(cell / BoardRows) + ',' + std::to_string(cell % BoardRows);
        }
        text += '\n';
    }
    return text;
}
