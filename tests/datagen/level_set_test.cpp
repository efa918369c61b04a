// The shipped level set: every level can be played past its first stone,
// every witness clears its level under the game's own placement code, the
// deals keep the pouch rules and differ, and the levels grow harder block by
// block for random and for best-points play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
constexpr double GentlestRandomShare = 0.45;
constexpr double GentlestBestPointsShare = 0.65;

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

// Measured afresh with random numbers of their own, so that the curve holds
// for the deals and not just for the playouts that designed them. Each
// level gets enough playouts for about 100 clearings, so a block of ten is
// known to within about 3 % of its share, and blocks lie about 23 % apart.
std::vector<double> blockShares(PlayPolicy policy, uint64_t seed) {
    std::vector<double> blocks;
    for (int first = 1; first <= ShippedLevels; first += BlockSize) {
        double sum = 0;
        for (int level = first; level < first + BlockSize; ++level) {
            const ShippedLevel& recorded = generatedLevelSet().levels[level - 1];
            const double share =
                policy == PlayPolicy::Random ? recorded.randomShare : recorded.bestPointsShare;
            const int playouts =
                std::clamp(static_cast<int>(100 / std::max(share, 1e-4)), 1000, 50000);
            sum += static_cast<double>(
                       clearedPlayouts(shippedDeal(level), policy, playouts, seed + level)) /
                   playouts;
        }
        blocks.push_back(sum / BlockSize);
    }
    return blocks;
}

double measuredShare(int level, PlayPolicy policy, int playouts, uint64_t seed) {
    return static_cast<double>(clearedPlayouts(shippedDeal(level), policy, playouts, seed)) /
           playouts;
}

TEST(ShippedLevels, EachBlockOfTenIsClearedLessOftenThanTheBlockBeforeByBothPolicies) {
    for (PlayPolicy policy : {PlayPolicy::Random, PlayPolicy::BestPointsNow}) {
        const char* name = policy == PlayPolicy::Random ? "random" : "best points";
        const std::vector<double> blocks = blockShares(policy, 0x5EED0000u);
        for (size_t block = 1; block < blocks.size(); ++block) {
            EXPECT_LT(blocks[block], blocks[block - 1])
                << name << ": levels from " << block * BlockSize + 1 << " (" << blocks[block]
                << " after " << blocks[block - 1] << ")";
        }
    }
}

TEST(ShippedLevels, TheFirstLevelIsGentleAndTheLastRarelyClearedByChance) {
    EXPECT_GE(measuredShare(1, PlayPolicy::Random, 4000, 0x1EE7u), GentlestRandomShare);
    EXPECT_GE(measuredShare(1, PlayPolicy::BestPointsNow, 4000, 0x1EE8u), GentlestBestPointsShare);
    EXPECT_LE(measuredShare(ShippedLevels, PlayPolicy::Random, 40000, 0x1EE9u), 0.005);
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
