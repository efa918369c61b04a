// Level set-up, start of play, the one-player restart and the random deal.
#include "rules/level_start.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/state.h"
#include "platform/headless.h"
#include "rules/random.h"
#include "storage/level_file.h"
#include "support/temp_dir.h"

namespace {

// A level file whose deal is `first` + i (wrapping within 1..36) and whose
// other bytes are 0.
std::vector<unsigned char> levelFileBytes(int first) {
    std::vector<unsigned char> bytes(261, 0);
    for (int i = 0; i < 72; ++i) bytes[38 + i] = static_cast<unsigned char>((first + i) % 36 + 1);
    return bytes;
}

struct LevelStartTest : ::testing::Test {
    TempDir user;
    void SetUp() override {
        HeadlessConfig config;
        config.userDir = user.path;
        startHeadless(config);
        resetGameState();
        CurrentRecord = LevelRecord{};
    }

    static void expectOpeningBoard(const Board& board, int first) {
        const int cells[6][2] = {{0, 0}, {11, 0}, {0, 7}, {11, 7}, {5, 3}, {6, 4}};
        Board expected{};
        for (int i = 0; i < 6; ++i) {
            expected[cells[i][0] * 8 + cells[i][1]] = static_cast<StoneId>((first + i) % 36 + 1);
        }
        EXPECT_EQ(board, expected);
    }
};

TEST_F(LevelStartTest, SetUpLaysTheOpeningStonesOnEveryBoard) {
    writeBytes(user.file("STO9.LEV"), levelFileBytes(4));
    Game.CurrentLevel = 9;
    Game.CurrentPlayer = 2;
    Game.Board.fill(7);
    Game.PlayerBoards[1].fill(8);
    Game.PlayerBoards[2].fill(9);
    for (int p = 0; p < 3; ++p) {
        Game.PlayerDone[p] = 1;
        Game.PlayerPouchPosition[p] = 40;
        Game.PlayerScore[p] = 1234;
    }
    Game.PouchPosition = 50;
    Game.StoneSheetX = 75;
    Game.StoneSheetY = 100;
    Game.HintsOn = 1;
    Game.MissCount = 2;

    setUpLevel();

    expectOpeningBoard(Game.Board, 4);
    expectOpeningBoard(Game.PlayerBoards[1], 4);
    expectOpeningBoard(Game.PlayerBoards[2], 4);
    EXPECT_EQ(Game.PouchPosition, 6);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Game.PlayerDone[p], 0);
        EXPECT_EQ(Game.PlayerPouchPosition[p], 6);
        EXPECT_EQ(Game.PlayerScore[p], 1234u) << "scores are left to startPlay";
    }
    EXPECT_EQ(Game.StoneSheetX, 0);
    EXPECT_EQ(Game.StoneSheetY, 0);
    EXPECT_EQ(Game.HintsOn, 0);
    EXPECT_EQ(Game.MissCount, 0);
    EXPECT_EQ(Game.CurrentPlayer, 2);
    EXPECT_EQ(CurrentRecord.deal[6], 11);
}

TEST_F(LevelStartTest, SetUpWithoutALevelFilePlaysThePreviousDeal) {
    writeBytes(user.file("STO1.LEV"), levelFileBytes(20));
    setUpLevel();
    Game.CurrentLevel = 2;  // no file
    setUpLevel();
    expectOpeningBoard(Game.Board, 20);
    EXPECT_EQ(Game.CurrentLevel, 2);
}

TEST_F(LevelStartTest, StartPlayResetsThePlayersFigures) {
    writeBytes(user.file("STO1.LEV"), levelFileBytes(0));
    setUpLevel();
    for (int p = 0; p < 3; ++p) {
        Game.StonesLeft[p] = 3;
        Game.PlayerScore[p] = 99;
        Game.Multiplier[p] = 12;
        Game.PlayerPouchPosition[p] = 30;
        Game.BestScore[p] = 555;
        Game.FewestStonesLeft[p] = 10;
    }
    startPlay();
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Game.StonesLeft[p], 66);
        EXPECT_EQ(Game.PlayerScore[p], 0u);
        EXPECT_EQ(Game.Multiplier[p], 1);
        EXPECT_EQ(Game.PlayerPouchPosition[p], 6);
        EXPECT_EQ(Game.BestScore[p], 555u);
        EXPECT_EQ(Game.FewestStonesLeft[p], 10);
    }
    EXPECT_EQ(Game.PouchPosition, 6);
    EXPECT_EQ(CurrentRecord.deal[Game.PouchPosition], 7) << "the first stone dealt is entry 6";
}

TEST_F(LevelStartTest, RestartReturnsThePlayerToTheStartOfTheSameDeal) {
    writeBytes(user.file("STO3.LEV"), levelFileBytes(10));
    Game.CurrentLevel = 3;
    setUpLevel();
    startPlay();
    // Some play later: stones laid, points scored, the table changed in memory.
    Game.Board[cellIndex(1, 0)] = 5;
    Game.PlayerBoards[1][cellIndex(2, 2)] = 6;
    Game.PouchPosition = 30;
    Game.StonesLeft[1] = 42;
    Game.PlayerScore[1] = 9000;
    Game.PlayerScore[2] = 77;
    Game.Multiplier[1] = 5;
    Game.StoneSheetX = 50;
    Game.HintsOn = 1;
    Game.MissCount = 1;
    CurrentRecord.deal[0] = 36;
    CurrentRecord.score[6] = 123456;

    restartLevel();

    expectOpeningBoard(Game.Board, 10);
    EXPECT_EQ(Game.PlayerBoards[1][cellIndex(2, 2)], 6) << "parked boards are not touched";
    EXPECT_EQ(CurrentRecord.score[6], 0u) << "the record is read again";
    EXPECT_EQ(Game.PouchPosition, 6);
    EXPECT_EQ(Game.StonesLeft[1], 66);
    EXPECT_EQ(Game.PlayerScore[1], 0u);
    EXPECT_EQ(Game.PlayerScore[2], 77u);
    EXPECT_EQ(Game.StoneSheetX, 0);
    EXPECT_EQ(Game.HintsOn, 0);
    EXPECT_EQ(Game.MissCount, 0);
    EXPECT_EQ(Game.Multiplier[1], 5) << "startPlay resets the multiplier on re-entry";
}

void expectPouchRules(const StoneId* deal) {
    int count[37] = {};
    for (int i = 0; i < 72; ++i) {
        ASSERT_GE(deal[i], 1);
        ASSERT_LE(deal[i], 36);
        count[deal[i]] += 1;
    }
    for (int id = 1; id <= 36; ++id) EXPECT_EQ(count[id], 2) << "stone " << id;
    std::set<int> colours;
    for (int i = 0; i < 6; ++i) colours.insert(colourOf(deal[i]));
    EXPECT_EQ(colours.size(), 6u);
}

TEST(DealPouch, EveryDealObeysThePouchRules) {
    for (uint32_t seed : {1u, 2u, 12345u, 4000000000u}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        for (int round = 0; round < 50; ++round) {
            StonePouch pouch = dealPouch();
            expectPouchRules(pouch.data());
        }
    }
}

TEST(DealPouch, TheSameSeedGivesTheSameDeals) {
    seedRandom(77);
    StonePouch first = dealPouch();
    StonePouch second = dealPouch();
    seedRandom(77);
    EXPECT_EQ(dealPouch(), first);
    EXPECT_EQ(dealPouch(), second);
    EXPECT_NE(first, second);
}

TEST(Random, SequenceIsFixedForASeed) {
    // The generator is part of the data: every installation must deal the
    // same levels from the same seed.
    seedRandom(1);
    EXPECT_EQ(nextRandom(), 16838);
    EXPECT_EQ(nextRandom(), 5758);
    EXPECT_EQ(nextRandom(), 10113);
    int low = 32767, high = 0;
    for (int i = 0; i < 100000; ++i) {
        int r = nextRandom();
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 32767);
}

}  // namespace
