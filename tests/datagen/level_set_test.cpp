// The shipped level set: every level can be played past its first stone,
// every witness clears its level under the game's own placement code, and
// the levels grow harder block by block.
#include <gtest/gtest.h>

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

constexpr int BlockSize = 20;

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

TEST(ShippedLevels, EachBlockOfTwentyIsHarderThanTheBlockBefore) {
    // Measured afresh with random numbers of its own, so that the order
    // holds for the deals and not just for the playouts that chose it.
    constexpr int Playouts = 512;
    std::vector<double> blocks;
    for (int first = 1; first <= ShippedLevels; first += BlockSize) {
        int cleared = 0;
        for (int level = first; level < first + BlockSize; ++level) {
            cleared += clearedPlayouts(shippedDeal(level), Playouts, 7777u + level);
        }
        blocks.push_back(static_cast<double>(cleared) / (Playouts * BlockSize));
    }
    for (size_t block = 1; block < blocks.size(); ++block) {
        EXPECT_LT(blocks[block], blocks[block - 1]) << "levels from " << block * BlockSize + 1;
    }
    EXPECT_GT(blocks.front(), 4 * blocks.back()) << "from gentle to hard";
    const double last =
        clearedPlayouts(shippedDeal(ShippedLevels), 4 * Playouts, 99u) / (4.0 * Playouts);
    EXPECT_LT(last, 0.03) << "the last level is rarely cleared by chance";
}

}  // namespace
