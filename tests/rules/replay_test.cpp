// Replaying a position in deal order: every position that play leaves
// replays with its figures (whichever twin it laid first), and one stone
// out of place, or a point more where the order is plain, does not.
#include "rules/replay.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/random.h"

namespace {

// A game played on a random deal, each stone on the first (or last) cell
// that takes it, with every position it passed through.
struct PlayedPosition {
    Board board;
    int pouchPosition;
    PlayerFigures figures;
};

std::vector<PlayedPosition> playDeal(const StonePouch& deal, bool lastCell) {
    Board board{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        board[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
    }
    PlayerFigures figures{0, 1};
    std::vector<PlayedPosition> played{{board, OpeningStoneCount, figures}};
    for (int entry = OpeningStoneCount; entry < PouchSize; ++entry) {
        int chosen = -1;
        uint32_t points = 0;
        for (int cell = 0; cell < BoardCellCount; ++cell) {
            const PlacementJudgement verdict =
                judgeCell(board, deal[entry], cell / BoardRows, cell % BoardRows, figures.score);
            if (!verdict.accepted) continue;
            chosen = cell;
            points = verdict.placementPoints;
            if (!lastCell) break;
        }
        if (chosen < 0) break;
        creditPlacement(figures, points);
        board[chosen] = deal[entry];
        played.push_back({board, entry + 1, figures});
    }
    return played;
}

// Whether both stones of a kind lie on the board: then either may have
// been laid first, and other figures can be reached as well.
bool twinsOnBoard(const Board& board) {
    int count[StoneKinds + 1] = {};
    for (StoneId stone : board) {
        if (stone != 0 && ++count[stone] == 2) return true;
    }
    return false;
}

bool replays(const PlayedPosition& position, const StonePouch& deal) {
    return replaysInDealOrder({&position.board, deal.data(), position.pouchPosition,
                               position.figures.score, position.figures.multiplier});
}

TEST(Replay, EveryPositionOfPlayReplaysWithItsOwnFiguresOnly) {
    int positions = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        const StonePouch deal = dealPouch();
        for (bool lastCell : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << (lastCell ? ", last" : ", first") << " cell");
            for (const PlayedPosition& position : playDeal(deal, lastCell)) {
                ++positions;
                ASSERT_TRUE(replays(position, deal)) << position.pouchPosition;
                if (position.pouchPosition == OpeningStoneCount) continue;
                if (twinsOnBoard(position.board)) continue;
                PlayedPosition more = position;
                more.figures.score += 1;
                EXPECT_FALSE(replays(more, deal));
                more = position;
                more.figures.multiplier += 1;
                EXPECT_FALSE(replays(more, deal));
            }
        }
    }
    EXPECT_GT(positions, 1000);
}

TEST(Replay, BoardsThatPlayCannotLayAreRefused) {
    seedRandom(9);
    const StonePouch deal = dealPouch();
    const std::vector<PlayedPosition> played = playDeal(deal, false);
    ASSERT_GT(played.size(), 20u);
    const PlayedPosition& position = played[20];
    const int pouch = position.pouchPosition;

    // The stone laid last taken off again, or the stone in hand laid too.
    PlayedPosition changed = position;
    for (StoneId& cell : changed.board) {
        if (cell == deal[pouch - 1]) cell = 0;
    }
    EXPECT_FALSE(replays(changed, deal));
    changed = played[21];
    changed.pouchPosition = pouch;
    EXPECT_FALSE(replays(changed, deal));

    // Two stones dealt in another order than they were laid.
    StonePouch reordered = deal;
    std::swap(reordered[OpeningStoneCount], reordered[OpeningStoneCount + 1]);
    if (reordered[OpeningStoneCount] != deal[OpeningStoneCount]) {
        EXPECT_FALSE(
            replaysInDealOrder({&played[OpeningStoneCount + 1].board, reordered.data(),
                                OpeningStoneCount + 1, played[OpeningStoneCount + 1].figures.score,
                                played[OpeningStoneCount + 1].figures.multiplier}));
    }

    // An opening stone off its cell.
    changed = position;
    std::swap(changed.board[cellIndex(0, 0)], changed.board[cellIndex(11, 7)]);
    EXPECT_FALSE(replays(changed, deal));
}

}  // namespace
