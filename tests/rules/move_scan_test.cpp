// The move scan agrees with the placement rule on every cell of many random
// boards.
#include "rules/move_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "rules/game_state.h"
#include "rules/placement.h"

namespace {

constexpr StoneId S(int colour, int pattern) {
    return static_cast<StoneId>((pattern - 1) * 6 + colour);
}

// The legality rule in its short form, written independently of the
// step-by-step judgement: an empty cell with an occupied neighbour, no twin
// beside it, and either four neighbours of the stone's pattern, or one
// neighbour agreeing in exactly one attribute, or a colour match beside a
// pattern match.
bool referenceLegal(const Board& board, StoneId stone, int column, int row) {
    if (board[column * 8 + row] != 0) return false;
    const int dc[4] = {-1, 0, 1, 0};
    const int dr[4] = {0, -1, 0, 1};
    int colour = (stone - 1) % 6 + 1, pattern = (stone - 1) / 6 + 1;
    int occupied = 0, samePattern = 0;
    bool colourMatch = false, patternMatch = false, singleAgrees = false;
    for (int i = 0; i < 4; ++i) {
        int c = column + dc[i], r = row + dr[i];
        if (c < 0 || c > 11 || r < 0 || r > 7) continue;
        StoneId n = board[c * 8 + r];
        if (n == 0) continue;
        if (n == stone) return false;
        ++occupied;
        bool sc = (n - 1) % 6 + 1 == colour, sp = (n - 1) / 6 + 1 == pattern;
        if (sp) ++samePattern;
        colourMatch = colourMatch || sc;
        patternMatch = patternMatch || sp;
        singleAgrees = sc != sp;
    }
    if (occupied == 0) return false;
    if (samePattern == 4) return true;
    if (occupied == 1) return singleAgrees;
    return colourMatch && patternMatch;
}

void holdStone(StoneId stone) {
    Game.CurrentStone = stone;
    Game.CurrentColour = colourOf(stone);
    Game.CurrentPattern = patternOf(stone);
}

struct MoveScanTest : ::testing::Test {
    void SetUp() override { resetGameState(); }
};

TEST_F(MoveScanTest, RandomBoardsAgreeWithThePlacementRuleEverywhere) {
    std::mt19937 random(20240611);
    int boardsWithAMove = 0, boardsWithout = 0;
    for (int b = 0; b < 600; ++b) {
        const double density = 0.02 + (b % 12) * 0.08;
        std::bernoulli_distribution occupied(density);
        std::uniform_int_distribution<int> anyStone(1, 36);
        for (StoneId& cell : Game.Board) cell = occupied(random) ? anyStone(random) : 0;
        holdStone(static_cast<StoneId>(anyStone(random)));
        Game.PlayerScore[1] = static_cast<uint32_t>(random());

        std::array<bool, BoardCellCount> expected{};
        bool anyLegal = false;
        for (int16_t column = 0; column < BoardColumns; ++column) {
            for (int16_t row = 0; row < BoardRows; ++row) {
                const bool legal = isLegalPlacement(column, row);
                ASSERT_EQ(legal, referenceLegal(Game.Board, Game.CurrentStone, column, row))
                    << "board " << b << " cell " << column << "," << row;
                const Board before = Game.Board;
                ASSERT_EQ(judgePlacement(column, row), legal);
                ASSERT_EQ(Game.Board, before);
                expected[cellIndex(column, row)] = legal;
                anyLegal = anyLegal || legal;
            }
        }
        ASSERT_EQ(findLegalCell(), anyLegal ? 1 : 0) << "board " << b;
        ASSERT_EQ(legalCells(), expected) << "board " << b;
        (anyLegal ? boardsWithAMove : boardsWithout) += 1;
    }
    // Both answers of the scan were exercised.
    EXPECT_GT(boardsWithAMove, 50);
    EXPECT_GT(boardsWithout, 50);
}

TEST_F(MoveScanTest, BoardsWithoutALegalCell) {
    // The only stone on the board is the twin of the stone in hand.
    holdStone(S(2, 3));
    Game.Board[cellIndex(4, 4)] = S(2, 3);
    EXPECT_EQ(findLegalCell(), 0);

    // A full board but for one corner, whose two neighbours are colour
    // matches and nothing else.
    holdStone(S(2, 1));
    for (int i = 0; i < BoardCellCount; ++i) Game.Board[i] = S(2, 2 + i % 5);
    Game.Board[cellIndex(0, 0)] = 0;
    EXPECT_EQ(findLegalCell(), 0);

    // One more stone of the same pattern beside the corner makes it legal.
    Game.Board[cellIndex(1, 0)] = S(5, 1);
    EXPECT_EQ(findLegalCell(), 1);
}

TEST_F(MoveScanTest, TheScanFindsALegalCellAtEitherEndOfItsOrder) {
    // A colour match with a stranger below it: only the cell beside the
    // colour match is legal.
    holdStone(S(4, 2));
    Game.Board[cellIndex(0, 0)] = S(4, 5);
    Game.Board[cellIndex(0, 1)] = S(1, 1);
    std::array<bool, BoardCellCount> legal = legalCells();
    EXPECT_EQ(std::count(legal.begin(), legal.end(), true), 1);
    EXPECT_TRUE(legal[cellIndex(1, 0)]);
    EXPECT_EQ(findLegalCell(), 1);

    Game.Board.fill(0);
    Game.Board[cellIndex(11, 7)] = S(4, 5);
    Game.Board[cellIndex(11, 6)] = S(1, 1);
    legal = legalCells();
    EXPECT_EQ(std::count(legal.begin(), legal.end(), true), 1);
    EXPECT_TRUE(legal[cellIndex(10, 7)]);
    EXPECT_EQ(findLegalCell(), 1);
}

}  // namespace
