// Stone attributes and the neighbour rule at the board's edges.
#include "rules/stones.h"

#include <gtest/gtest.h>

namespace {

// Pins down the number schemes the rules rest on: a stone id splits into a colour and a pattern, a
// column and row become one board index, and a cell's four sides are read from that board.
TEST(Stones, ColourAndPatternFollowTheId) {
    struct Case {
        StoneId id;
        uint8_t colour, pattern;
    };
    // Colour runs fastest: 6 is colour 6 of pattern 1 and 7 is colour 1 of pattern 2, while 0, 37
    // and 255 give 0 for both.
    for (Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{6, 6, 1}, Case{7, 1, 2}, Case{36, 6, 6},
                   Case{37, 0, 0}, Case{255, 0, 0}}) {
        EXPECT_EQ(colourOf(c.id), c.colour) << int(c.id);
        EXPECT_EQ(patternOf(c.id), c.pattern) << int(c.id);
    }
    // Every colour and pattern pair names exactly one stone.
    for (int id = 1; id <= StoneKinds; ++id) {
        EXPECT_EQ(stoneOf(colourOf(id), patternOf(id)), id);
    }
}

TEST(Stones, BoardIsStoredColumnByColumn) {
    EXPECT_EQ(cellIndex(11, 0), 88);
    EXPECT_EQ(cellIndex(0, 7), 7);
    EXPECT_EQ(cellIndex(11, 7), 95);
}

TEST(Stones, NeighboursComeLeftUpRightDownAndReadEmptyOffTheBoard) {
    Board board{};
    // No cell stays 0, so a 0 read back means off the board.
    for (int i = 0; i < BoardCellCount; ++i) board[i] = static_cast<StoneId>(i % 36 + 1);

    // Cell (4, 3) is index 35; its neighbours 27, 34, 43 and 36 hold 28, 35, 8 and 1, so swapped
    // sides show.
    auto n = neighbours(board, 4, 3);
    EXPECT_EQ(n[LeftSide], board[cellIndex(3, 3)]);
    EXPECT_EQ(n[UpSide], board[cellIndex(4, 2)]);
    EXPECT_EQ(n[RightSide], board[cellIndex(5, 3)]);
    EXPECT_EQ(n[DownSide], board[cellIndex(4, 4)]);

    auto topLeft = neighbours(board, 0, 0);
    EXPECT_EQ(topLeft[LeftSide], 0);
    EXPECT_EQ(topLeft[UpSide], 0);
    EXPECT_EQ(topLeft[RightSide], board[cellIndex(1, 0)]);

    auto bottomRight = neighbours(board, 11, 7);
    EXPECT_EQ(bottomRight[RightSide], 0);
    EXPECT_EQ(bottomRight[DownSide], 0);
    EXPECT_EQ(bottomRight[LeftSide], board[cellIndex(10, 7)]);
    // No wrap-around: the cell right of (11, 0) is not (0, 1).
    EXPECT_EQ(neighbours(board, 11, 0)[RightSide], 0);
}

}  // namespace
