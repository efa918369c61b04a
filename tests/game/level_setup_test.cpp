// Getting a level ready from its file: the set-up lays the opening stones
// on every board, start of play resets the figures, the one-player restart
// goes back to the start of the same deal.
#include "game/level_setup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/level_record.h"
#include "rules/level_start.h"
#include "storage/level_file.h"
#include "support/headless_fixture.h"

namespace {

// A level file whose deal is `first` + i (wrapping within 1..36) and whose
// other bytes are 0.
std::vector<unsigned char> levelFileBytes(int first) {
    std::vector<unsigned char> bytes(261, 0);
    for (int i = 0; i < 72; ++i) bytes[38 + i] = static_cast<unsigned char>((first + i) % 36 + 1);
    return bytes;
}

struct LevelStartTest : HeadlessTest {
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

    prepareLevel();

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

// A level whose file cannot be read never plays, or is written under its
// number with, the level before's deal: it is laid out empty, cannot be
// started, and no table write reaches its file.
TEST_F(LevelStartTest, ALevelWhoseFileCannotBeReadIsNeitherPlayedNorWrittenWithAnotherDeal) {
    std::vector<unsigned char> shortFile = levelFileBytes(5);
    shortFile.resize(200);
    std::vector<unsigned char> badStone = levelFileBytes(5);
    badStone[38 + 40] = 37;
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;  // empty: no file at all
    } cases[] = {{"missing", {}}, {"cut short", shortFile}, {"a stone outside 1..36", badStone}};
    for (const auto& level2 : cases) {
        SCOPED_TRACE(level2.what);
        HeadlessTest::SetUp();
        writeBytes(user.file("STO1.LEV"), levelFileBytes(20));
        Game.CurrentLevel = 1;
        prepareLevel();
        ASSERT_TRUE(levelPlayable());

        // A damaged copy of the player's is set aside; there is no other.
        if (!level2.bytes.empty()) writeBytes(user.file("STO2.LEV"), level2.bytes);
        Game.CurrentLevel = 2;
        prepareLevel();
        EXPECT_FALSE(levelPlayable());
        EXPECT_EQ(Game.Board, Board{});
        EXPECT_EQ(CurrentRecord.deal[0], 0);
        EXPECT_FALSE(resetHighScores());
        EXPECT_FALSE(fileExists(user.file("STO2.LEV")));
    }
}

// A level's own record stays when its file turns unreadable while it is
// played (the restart, the menu's set-up after play).
TEST_F(LevelStartTest, ALevelKeepsItsOwnRecordWhenItsFileIsGoneMeanwhile) {
    writeBytes(user.file("STO3.LEV"), levelFileBytes(11));
    Game.CurrentLevel = 3;
    prepareLevel();
    std::remove(user.file("STO3.LEV").c_str());
    prepareLevel();
    EXPECT_TRUE(levelPlayable());
    expectOpeningBoard(Game.Board, 11);
}

TEST_F(LevelStartTest, StartPlayResetsThePlayersFigures) {
    writeBytes(user.file("STO1.LEV"), levelFileBytes(0));
    prepareLevel();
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
    prepareLevel();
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

    prepareRestart();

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

}  // namespace
