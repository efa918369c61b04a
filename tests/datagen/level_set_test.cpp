// The shipped level set: every level can be played past its first stone,
// every witness clears its level under the game's own placement code, the
// deals keep the pouch rules and differ, the levels grow harder block by
// block for random, best-points and look-ahead play, and random play ends
// all over the deal rather than at one stone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "datagen/deal_search.h"
#include "datagen/difficulty.h"
#include "datagen/levels.h"
#include "game/level_setup.h"
#include "generated_data.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/stone_in_hand.h"
#include "storage/level_file.h"

namespace {

constexpr int BlockSize = 10;

// What a fresh measurement of level 1 must show at least: the share the
// deal search reaches, less the measuring noise (docs/levels.md).
constexpr double GentlestRandomShare = 0.62;

StonePouch shippedDeal(int level) {
    useGeneratedData();
    CurrentRecord = LevelRecord{};
    EXPECT_TRUE(loadLevelRecord(static_cast<uint8_t>(level))) << "level " << level;
    StonePouch deal{};
    for (int entry = 0; entry < PouchSize; ++entry) deal[entry] = CurrentRecord.deal[entry];
    return deal;
}

struct Witness {
    int level = 0;
    std::vector<CellPosition> cells;
};

// The lines "L c,r c,r ..." of the solutions file.
std::vector<Witness> parseWitnesses(const std::string& text) {
    std::vector<Witness> witnesses;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Witness witness;
        fields >> witness.level;
        std::string cell;
        while (fields >> cell) {
            const size_t comma = cell.find(',');
            if (comma == std::string::npos) break;
            witness.cells.push_back({static_cast<int16_t>(std::stoi(cell.substr(0, comma))),
                                     static_cast<int16_t>(std::stoi(cell.substr(comma + 1)))});
        }
        witnesses.push_back(witness);
    }
    return witnesses;
}

TEST(ShippedLevels, NoneIsBlockedAtItsFirstStone) {
    for (int level = 1; level <= ShippedLevels; ++level) {
        const StonePouch deal = shippedDeal(level);
        Board opening{};
        for (int entry = 0; entry < OpeningStoneCount; ++entry) {
            opening[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
        }
        bool fits = false;
        for (int cell = 0; cell < BoardCellCount && !fits; ++cell) {
            fits =
                judgeCell(opening, deal[OpeningStoneCount], cell / BoardRows, cell % BoardRows, 0)
                    .accepted;
        }
        EXPECT_TRUE(fits) << "level " << level;
    }
}

TEST(ShippedLevels, EveryWitnessClearsItsLevelInPlay) {
    const std::vector<Witness> witnesses = parseWitnesses(generatedSolutionLines());
    ASSERT_EQ(witnesses.size(), static_cast<size_t>(ShippedLevels));
    for (int level = 1; level <= ShippedLevels; ++level) {
        const Witness& witness = witnesses[level - 1];
        ASSERT_EQ(witness.level, level);
        ASSERT_EQ(witness.cells.size(), static_cast<size_t>(PouchSize - OpeningStoneCount));
        useGeneratedData();
        resetGameState();
        Game.PlayerCount = 1;
        Game.CurrentPlayer = 1;
        Game.CurrentLevel = static_cast<uint8_t>(level);
        prepareLevel();
        startPlay();
        for (const CellPosition& cell : witness.cells) {
            holdStoneAtPouchPosition();
            ASSERT_TRUE(judgePlacement(cell.column, cell.row))
                << "level " << level << " stone " << int(Game.PouchPosition) << " at "
                << cell.column << "," << cell.row;
            commitPlacement(cell.column, cell.row);
        }
        EXPECT_EQ(Game.PouchPosition, PouchSize) << "level " << level;
        EXPECT_EQ(Game.StonesLeft[1], 0) << "level " << level;
    }
}

constexpr PlayPolicy Policies[] = {PlayPolicy::Random, PlayPolicy::BestPointsNow,
                                   PlayPolicy::LookAhead};
const char* nameOf(PlayPolicy policy) {
    return policy == PlayPolicy::Random          ? "random"
           : policy == PlayPolicy::BestPointsNow ? "best points"
                                                 : "look-ahead";
}

double recordedShare(const ShippedLevel& level, PlayPolicy policy) {
    return policy == PlayPolicy::Random          ? level.randomShare
           : policy == PlayPolicy::BestPointsNow ? level.bestPointsShare
                                                 : level.lookAheadShare;
}

struct Measured {
    double share[3];   // by policy, in the order of Policies
    PlayoutEnds ends;  // of the random playouts
};

// Every level measured afresh with random numbers of its own, so that the
// curve holds for the deals and not just for the playouts that designed
// them: enough playouts for about 100 clearings (or, where a player nearly
// always clears, 100 failures), so a block of ten is known to within about
// 3 % of its share. The look-ahead player costs twenty times a random
// playout and its blocks lie further apart, so it gets fewer.
constexpr int MinPlayouts[] = {1000, 1000, 500};
constexpr int MaxPlayouts[] = {50000, 50000, 2000};
const std::vector<Measured>& freshMeasure() {
    static const std::vector<Measured> measured = [] {
        std::vector<Measured> levels;
        for (int level = 1; level <= ShippedLevels; ++level) {
            const ShippedLevel& recorded = generatedLevelSet().levels[level - 1];
            const StonePouch deal = shippedDeal(level);
            Measured m{};
            for (int p = 0; p < 3; ++p) {
                const double share = recordedShare(recorded, Policies[p]);
                const double rare = std::max(std::min(share, 1 - share), 1e-4);
                const int playouts =
                    std::clamp(static_cast<int>(100 / rare), MinPlayouts[p], MaxPlayouts[p]);
                int blockedAt[PouchSize] = {};
                m.share[p] =
                    static_cast<double>(clearedPlayouts(deal, Policies[p], playouts,
                                                        0x5EED0000u + 7 * level + p, blockedAt)) /
                    playouts;
                if (Policies[p] == PlayPolicy::Random) m.ends = playoutEndsOf(blockedAt, playouts);
            }
            levels.push_back(m);
        }
        return levels;
    }();
    return measured;
}

// The shares of one player, level 1 first.
std::vector<double> curveOf(PlayPolicy policy, bool fresh) {
    std::vector<double> curve;
    for (int level = 1; level <= ShippedLevels; ++level) {
        const int p = static_cast<int>(policy);
        curve.push_back(fresh ? freshMeasure()[level - 1].share[p]
                              : recordedShare(generatedLevelSet().levels[level - 1], policy));
    }
    return curve;
}

// The blocks of ten that are not cleared less often than the one before,
// and the levels whose share lies more than twice (or less than half) the
// geometric mean of their four neighbours' where that mean is above 1 %.
std::vector<std::string> blockRises(const std::vector<double>& curve, const char* name) {
    std::vector<std::string> faults;
    double before = 0;
    for (int first = 0; first < ShippedLevels; first += BlockSize) {
        double sum = 0;
        for (int k = first; k < first + BlockSize; ++k) sum += curve[k];
        if (first > 0 && sum >= before)
            faults.push_back(std::string(name) + ": levels from " + std::to_string(first + 1));
        before = sum;
    }
    return faults;
}

std::vector<int> levelsOffTheirNeighbours(const std::vector<double>& curve) {
    std::vector<int> off;
    for (int k = 0; k < ShippedLevels; ++k) {
        double logSum = 0;
        int count = 0;
        for (int other : {k - 2, k - 1, k + 1, k + 2}) {
            if (other < 0 || other >= ShippedLevels) continue;
            logSum += std::log(std::max(curve[other], 1e-6));
            ++count;
        }
        const double mean = std::exp(logSum / count);
        if (mean > 0.01 && (curve[k] > 2 * mean || curve[k] < mean / 2)) off.push_back(k + 1);
    }
    return off;
}

// The limits on where random play ends: on no level above 20 does one stone
// end more than 35 % of the blocked playouts, and on no level are 75 % of
// the playouts blocked before stone 30.
std::vector<std::string> spreadFaults(const std::vector<PlayoutEnds>& ends) {
    std::vector<std::string> faults;
    for (int k = 0; k < ShippedLevels; ++k) {
        if (k + 1 > 20 && ends[k].deadliestStone > DeadliestStoneLimit)
            faults.push_back("level " + std::to_string(k + 1) + ": one stone ends " +
                             std::to_string(ends[k].deadliestStone));
        if (ends[k].blockedEarly >= BlockedEarlyLimit)
            faults.push_back("level " + std::to_string(k + 1) + ": blocked early " +
                             std::to_string(ends[k].blockedEarly));
    }
    return faults;
}

TEST(ShippedLevels, TheCurveHoldsForEveryPlayerInAFreshMeasurement) {
    for (PlayPolicy policy : Policies) {
        EXPECT_EQ(blockRises(curveOf(policy, true), nameOf(policy)), std::vector<std::string>{});
    }
    EXPECT_EQ(levelsOffTheirNeighbours(curveOf(PlayPolicy::LookAhead, true)), std::vector<int>{})
        << "look-ahead levels far from their neighbours";
    std::vector<PlayoutEnds> ends;
    for (const Measured& m : freshMeasure()) ends.push_back(m.ends);
    EXPECT_EQ(spreadFaults(ends), std::vector<std::string>{});
}

// The table records the search's own measure of every level (20,000
// playouts per player); the generator ships it, so it must meet the curve
// too.
TEST(ShippedLevels, TheRecordedFiguresMeetTheCurve) {
    for (PlayPolicy policy : Policies) {
        EXPECT_EQ(blockRises(curveOf(policy, false), nameOf(policy)), std::vector<std::string>{});
    }
    EXPECT_EQ(levelsOffTheirNeighbours(curveOf(PlayPolicy::LookAhead, false)), std::vector<int>{});
    std::vector<PlayoutEnds> ends;
    for (const ShippedLevel& level : generatedLevelSet().levels) ends.push_back(level.randomEnds);
    EXPECT_EQ(spreadFaults(ends), std::vector<std::string>{});
}

double measuredShare(int level, PlayPolicy policy, int playouts, uint64_t seed) {
    return static_cast<double>(clearedPlayouts(shippedDeal(level), policy, playouts, seed)) /
           playouts;
}

TEST(ShippedLevels, TheFirstLevelIsGentleAndTheLastRarelyClearedEvenByThinking) {
    EXPECT_GE(measuredShare(1, PlayPolicy::Random, 4000, 0x1EE7u), GentlestRandomShare);
    EXPECT_GE(measuredShare(1, PlayPolicy::LookAhead, 4000, 0x1EE8u), 0.95);
    EXPECT_LE(measuredShare(ShippedLevels, PlayPolicy::Random, 40000, 0x1EE9u), 0.005);
    EXPECT_LE(measuredShare(ShippedLevels, PlayPolicy::LookAhead, 10000, 0x1EEAu), 0.05);
}

TEST(ShippedLevels, KeepThePouchRulesAndDifferInTheirFirstTwentyStones) {
    std::set<std::array<StoneId, 20>> openings;
    for (int level = 1; level <= ShippedLevels; ++level) {
        const StonePouch deal = shippedDeal(level);
        EXPECT_TRUE(keepsPouchRules(deal)) << "level " << level;
        std::array<StoneId, 20> first{};
        std::copy_n(deal.begin(), first.size(), first.begin());
        openings.insert(first);
    }
    EXPECT_EQ(openings.size(), static_cast<size_t>(ShippedLevels));
}

}  // namespace
