// The look-ahead player: the kinds it takes a cell to accept agree with the
// solver's masks, its kept frontier agrees with the board after every
// stone, and its choice is the one a slow count over the whole board makes.
#include "datagen/look_ahead.h"

#include <gtest/gtest.h>

#include <vector>

#include "datagen/difficulty.h"
#include "rules/level_start.h"
#include "rules/random.h"
#include "rules/solver.h"

namespace {

StonePouch dealtDeal(uint32_t seed) {
    seedRandom(seed);
    return dealPouch();
}

Board openingBoard(const StonePouch& deal) {
    Board board{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry)
        board[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
    return board;
}

bool inMask(CellMask mask, int cell) {
    return cell < 64 ? (mask.low >> cell & 1) != 0 : (mask.high >> (cell - 64) & 1) != 0;
}

// The player's choice counted the slow way: every legal cell tried on a
// copy of the board, every stone left and every empty cell next to a stone
// judged by the solver's masks.
std::vector<int> slowChoices(const Board& board, const StonePouch& deal, int position) {
    const StoneLayout layout = layoutOf(board);
    const CellMask legal = legalCellMask(layout, deal[position]);
    std::vector<int> best;
    int bestCost = 0;
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (!inMask(legal, cell)) continue;
        StoneLayout after = layout;
        layStone(after, deal[position], cell);
        CellMask fillable{0, 0};
        int stranded = 0;
        for (int entry = position + 1; entry < PouchSize; ++entry) {
            const CellMask cells = legalCellMask(after, deal[entry]);
            fillable.low |= cells.low;
            fillable.high |= cells.high;
            if (maskIsEmpty(cells)) ++stranded;
        }
        Board next = board;
        next[cell] = deal[position];
        int dead = 0;
        for (int other = 0; other < BoardCellCount; ++other) {
            if (next[other] != 0) continue;
            bool touches = false;
            for (StoneId side : neighbours(next, other / BoardRows, other % BoardRows))
                touches = touches || side != 0;
            if (touches && !inMask(fillable, other)) ++dead;
        }
        const int cost = stranded * 1000 + dead;
        if (best.empty() || cost < bestCost) {
            best.clear();
            bestCost = cost;
        }
        if (cost == bestCost) best.push_back(cell);
    }
    return best;
}

// Random games on dealt deals, each stone laid on a legal cell chosen by a
// seeded counter: the positions the player meets in play.
TEST(LookAhead, KeptBoardAndChoiceAgreeWithASlowCountInPlay) {
    int positions = 0;
    int fourSided = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const StonePouch deal = dealtDeal(seed);
        Board board = openingBoard(deal);
        LookAheadBoard kept = lookAheadBoardOf(board);
        for (int position = OpeningStoneCount; position < PouchSize; ++position) {
            const StoneLayout layout = layoutOf(board);
            for (int cell = 0; cell < BoardCellCount; ++cell) {
                KindSet expected = 0;
                for (int kind = 1; kind <= StoneKinds; ++kind) {
                    if (inMask(legalCellMask(layout, static_cast<StoneId>(kind)), cell))
                        expected |= KindSet{1} << (kind - 1);
                }
                ASSERT_EQ(kindsAcceptedAt(board, cell), expected)
                    << "deal " << seed << " stone " << position << " cell " << cell;
                const bool front = inMask(kept.frontier, cell);
                ASSERT_EQ(kept.accepted[cell], front ? expected : 0) << "cell " << cell;
                int around = 0;
                for (StoneId side : neighbours(board, cell / BoardRows, cell % BoardRows))
                    around += side != 0;
                ASSERT_EQ(front, board[cell] == 0 && around > 0) << "cell " << cell;
                fourSided += board[cell] == 0 && around == 4;
            }
            int choices[BoardCellCount];
            const int count = lookAheadChoices(kept, deal, position, choices);
            ASSERT_EQ(std::vector<int>(choices, choices + count),
                      slowChoices(board, deal, position))
                << "deal " << seed << " stone " << position;
            ++positions;
            const CellMask legal = legalCellMask(layout, deal[position]);
            if (maskIsEmpty(legal)) break;
            const int cell =
                nthCell(legal, (position * 7 + static_cast<int>(seed)) % maskCount(legal));
            board[cell] = deal[position];
            layOnLookAheadBoard(kept, deal[position], cell);
        }
    }
    EXPECT_GT(positions, 200);
    EXPECT_GT(fourSided, 0) << "the games reach cells closed on four sides";
}

// A cell closed on four sides by one pattern takes that pattern's other
// kinds, but never beside a twin.
TEST(LookAhead, FourSidesOfOnePatternAcceptThatPatternButNotATwin) {
    Board board{};
    const int column = 5, row = 4;
    const StoneId around[4] = {stoneOf(1, 3), stoneOf(2, 3), stoneOf(3, 3), stoneOf(4, 3)};
    board[cellIndex(column - 1, row)] = around[0];
    board[cellIndex(column, row - 1)] = around[1];
    board[cellIndex(column + 1, row)] = around[2];
    board[cellIndex(column, row + 1)] = around[3];
    const KindSet accepted = kindsAcceptedAt(board, cellIndex(column, row));
    for (int colour = 1; colour <= 6; ++colour) {
        const bool twin = colour <= 4;
        EXPECT_EQ((accepted >> (stoneOf(colour, 3) - 1) & 1) != 0, !twin) << "colour " << colour;
    }
    EXPECT_EQ(
        accepted & ~(KindSet{1} << (stoneOf(5, 3) - 1)) & ~(KindSet{1} << (stoneOf(6, 3) - 1)), 0u)
        << "no kind of another pattern";
}

// Thinking one stone ahead clears a deal more often than laying stones at
// random, and the share is the same for the same seed.
TEST(LookAhead, ClearsMoreOftenThanRandomPlayAndRepeats) {
    const StonePouch deal = dealtDeal(5);
    const int random = clearedPlayouts(deal, PlayPolicy::Random, 400, 3);
    const int ahead = clearedPlayouts(deal, PlayPolicy::LookAhead, 400, 3);
    EXPECT_GT(ahead, random + 40);
    EXPECT_EQ(clearedPlayouts(deal, PlayPolicy::LookAhead, 400, 3), ahead);
}

}  // namespace
