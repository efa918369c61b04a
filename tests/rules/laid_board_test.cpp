// Boards that play can leave, told from boards it cannot.
#include "rules/laid_board.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/level_start.h"
#include "support/hand_deal.h"

namespace {

// Openings 1, 8, 15, 22, 29, 36 (six colours), then stone 2 and the twin of
// the stone at (0, 0).
StonePouch handDeal() {
    // Entry 6 is stone 2 and entry 7 is stone 1, so pouch position 7 means that only stone 2 has
    // been dealt beyond the opening, and position 8 that both have.
    return pouchStartingWith({1, 8, 15, 22, 29, 36, 2, 1});
}

// Stone 0 empties the cell, which lets a case take an opening stone away.
struct Laid {
    int column, row;
    StoneId stone;
};

TEST(LaidBoard, HoldsTheDealSoFarJoinedToTheOpeningAndNoTwinsSideBySide) {
    const StonePouch deal = handDeal();
    ASSERT_TRUE(isValidPouch(deal.data()));
    Board opening{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        opening[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
    }
    struct Case {
        const char* name;
        // Counts the entries dealt so far, the six opening stones included.
        int pouchPosition;
        std::vector<Laid> laid;  // besides the opening stones
        bool laidFromDeal;
    };
    // Most failing cases break one rule and keep the others. In "a stone beside its twin" both
    // dealt stones are on the board and joined, but stone 1 at (0, 1) touches the opening's stone
    // 1 at (0, 0). The moved opening stone likewise leaves the right set of stones for position 7,
    // so only its cell gives it away. Positions 5 and 73 lie outside the range from the six
    // opening stones to the full pouch of 72.
    const Case cases[] = {
        {"the opening", 6, {}, true},
        {"the first stone beside an opening stone", 7, {{1, 0, 2}}, true},
        {"two stones in a row", 8, {{1, 0, 2}, {2, 0, 1}}, true},
        {"a stone apart from the others", 7, {{3, 0, 2}}, false},
        {"a stone joined only to a stone apart", 8, {{3, 0, 2}, {4, 0, 1}}, false},
        {"a stone beside its twin", 8, {{1, 0, 2}, {0, 1, 1}}, false},
        {"a stone dealt once laid twice", 7, {{1, 0, 2}, {0, 1, 2}}, false},
        {"a stone dealt, not laid", 8, {{1, 0, 2}}, false},
        {"a stone laid, not dealt", 6, {{1, 0, 2}}, false},
        {"a stone not yet dealt", 7, {{1, 0, 3}}, false},
        {"stone 37", 7, {{1, 0, 37}}, false},
        {"an opening stone moved off its cell", 7, {{1, 0, 2}, {0, 0, 0}, {0, 1, 1}}, false},
        {"pouch position 5", 5, {}, false},
        {"pouch position 73", 73, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = opening;
        // Entries are applied in order over a fresh copy of the opening, so no case sees another's
        // stones.
        for (const Laid& stone : c.laid) board[cellIndex(stone.column, stone.row)] = stone.stone;
        EXPECT_EQ(isLaidFromDeal(board, deal.data(), c.pouchPosition), c.laidFromDeal);
    }

    // Two opening stones that trade cells hold the same stones, in the
    // wrong places.
    Board swapped = opening;
    // Position 6 matches the number of stones, so a check that only counted them would accept this
    // board.
    std::swap(swapped[cellIndex(0, 0)], swapped[cellIndex(11, 0)]);
    EXPECT_FALSE(isLaidFromDeal(swapped, deal.data(), 6));
}

}  // namespace
