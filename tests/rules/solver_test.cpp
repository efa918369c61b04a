// The solver: its board masks judge exactly as the placement rule does, and
// its answers on hand-made positions and on endgames agree with a brute
// force that tries every order of legal placements.
#include "rules/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/clearing_marks.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/random.h"

namespace {

bool judgedLegal(const Board& board, StoneId stone, int cell) {
    return judgeCell(board, stone, cell / BoardRows, cell % BoardRows, 0).accepted;
}

bool inMask(CellMask mask, int cell) {
    return cell < 64 ? (mask.low >> cell) & 1 : (mask.high >> (cell - 64)) & 1;
}

// Every way of laying the stones from `position` on, each on a cell the
// placement rule accepts: how many clear the pouch (counting stops at
// `limit`), the cells of the first, and how many stones the deepest way laid.
struct BruteForce {
    long clearings = 0;
    std::vector<int> firstClearing;
    int deepest = 0;
};

void tryEveryWay(const StonePouch& deal, Board& board, int position, int laid, long limit,
                 std::vector<int>& path, BruteForce& found) {
    found.deepest = std::max(found.deepest, laid);
    if (position == PouchSize) {
        if (found.clearings++ == 0) found.firstClearing = path;
        return;
    }
    for (int cell = 0; cell < BoardCellCount && found.clearings < limit; ++cell) {
        if (!judgedLegal(board, deal[position], cell)) continue;
        board[cell] = deal[position];
        path.push_back(cell);
        tryEveryWay(deal, board, position + 1, laid + 1, limit, path, found);
        path.pop_back();
        board[cell] = 0;
    }
}

BruteForce bruteForce(const StonePouch& deal, Board board, int position, long limit) {
    BruteForce found;
    std::vector<int> path;
    tryEveryWay(deal, board, position, 0, limit, path, found);
    return found;
}

// Replays a clearing through the placement rule: every stone accepted.
bool clearingHolds(const StonePouch& deal, Board board, int position, const SolveResult& result) {
    for (int entry = position; entry < PouchSize; ++entry) {
        const int cell = result.cells[entry];
        if (cell >= BoardCellCount || !judgedLegal(board, deal[entry], cell)) return false;
        board[cell] = deal[entry];
    }
    return true;
}

// A board filled with the stones of a grid: along a row the stones agree in
// colour, along a column in pattern, and no two neighbours are twins. A hole
// in it then takes its own grid stone (two colour matches beside it, two
// pattern matches above and below) and few others.
StoneId gridStone(int column, int row) {
    return stoneOf(row % 6 + 1, column % 6 + 1);
}

Board gridBoardWithHoles(const std::vector<int>& holes) {
    Board board{};
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row)
            board[cellIndex(column, row)] = gridStone(column, row);
    }
    for (int hole : holes) board[hole] = 0;
    return board;
}

// A pouch whose last stones are `coming`; the entries before do not matter.
StonePouch pouchEndingWith(const std::vector<StoneId>& coming) {
    StonePouch deal{};
    deal.fill(1);
    for (size_t k = 0; k < coming.size(); ++k) deal[PouchSize - coming.size() + k] = coming[k];
    return deal;
}

TEST(SolverMasks, EveryNeighbourhoodIsJudgedAsTheRuleJudgesIt) {
    // Every neighbourhood of a corner, an edge and an inner cell made of
    // the kinds of neighbour the rule tells apart: empty, the twin, colour
    // matches and pattern matches of two colours or patterns, a stranger.
    const StoneId stone = stoneOf(3, 3);
    const StoneId kinds[] = {0,
                             stone,
                             stoneOf(3, 1),
                             stoneOf(3, 5),
                             stoneOf(1, 3),
                             stoneOf(5, 3),
                             stoneOf(2, 2),
                             stoneOf(4, 3)};
    constexpr int KindCount = 8;
    const int targets[][2] = {{0, 0}, {0, 3}, {5, 3}, {11, 7}};
    for (const auto& target : targets) {
        for (int code = 0; code < KindCount * KindCount * KindCount * KindCount; ++code) {
            Board board{};
            const int sides[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
            int rest = code;
            for (const auto& side : sides) {
                const int column = target[0] + side[0], row = target[1] + side[1];
                if (isOnBoard(column, row)) board[cellIndex(column, row)] = kinds[rest % KindCount];
                rest /= KindCount;
            }
            const int cell = cellIndex(target[0], target[1]);
            ASSERT_EQ(inMask(legalCellMask(layoutOf(board), stone), cell),
                      judgedLegal(board, stone, cell))
                << "cell " << target[0] << "," << target[1] << " neighbourhood " << code;
        }
    }
}

TEST(SolverMasks, WholeBoardsOfEveryDensityAreJudgedAsTheRuleJudgesThem) {
    std::mt19937 random(12);
    for (int round = 0; round < 200; ++round) {
        Board board{};
        const unsigned density = random() % 100;
        for (StoneId& cell : board) {
            if (random() % 100 < density) cell = static_cast<StoneId>(random() % StoneKinds + 1);
        }
        const StoneLayout layout = layoutOf(board);
        for (StoneId stone = 1; stone <= StoneKinds; ++stone) {
            const CellMask legal = legalCellMask(layout, stone);
            int count = 0;
            for (int cell = 0; cell < BoardCellCount; ++cell) {
                const bool accepted = judgedLegal(board, stone, cell);
                count += accepted ? 1 : 0;
                ASSERT_EQ(inMask(legal, cell), accepted)
                    << "round " << round << " stone " << int(stone) << " cell " << cell;
            }
            ASSERT_EQ(maskCount(legal), count);
            for (int n = 0; n < count; ++n)
                ASSERT_TRUE(judgedLegal(board, stone, nthCell(legal, n)));
        }
    }
}

TEST(Solver, FindsTheOnlyWayThrough) {
    // Two holes on a diagonal. The first stone belongs in the upper one but
    // fits the lower one too; the second fits only the upper one. Laying the
    // first stone where it belongs loses.
    const int upper = cellIndex(4, 3);
    const int lower = cellIndex(3, 4);
    const Board board = gridBoardWithHoles({upper, lower});
    const StonePouch deal = pouchEndingWith({gridStone(4, 3), stoneOf(3, 4)});
    const int position = PouchSize - 2;

    const BruteForce truth = bruteForce(deal, board, position, 10);
    ASSERT_EQ(truth.clearings, 1);
    ASSERT_EQ(truth.firstClearing, (std::vector<int>{lower, upper}));

    const SolveResult result = solvePosition(deal, board, position, 1000);
    EXPECT_EQ(result.verdict, SolveVerdict::Cleared);
    EXPECT_EQ(result.cells[position], lower);
    EXPECT_EQ(result.cells[position + 1], upper);
    for (int entry = 0; entry < position; ++entry) EXPECT_EQ(result.cells[entry], 0xFF);
}

TEST(Solver, ProvesALossThatComesThreeStonesAhead) {
    // Two holes side by side and one apart. The first stone fills the far
    // hole, the second (a stone that appears twice) its own hole; the third,
    // its twin, then has the neighbouring hole left, beside that twin.
    const int far = cellIndex(8, 5);
    const int own = cellIndex(3, 2);
    const int beside = cellIndex(4, 2);
    const Board board = gridBoardWithHoles({far, own, beside});
    const StonePouch deal = pouchEndingWith({gridStone(8, 5), gridStone(3, 2), gridStone(3, 2)});
    const int position = PouchSize - 3;

    const BruteForce truth = bruteForce(deal, board, position, 10);
    ASSERT_EQ(truth.clearings, 0);
    ASSERT_EQ(truth.deepest, 2) << "the first two stones fit";

    const SolveResult result = solvePosition(deal, board, position, 1000);
    EXPECT_EQ(result.verdict, SolveVerdict::Unwinnable);
    EXPECT_LE(result.nodes, 2u);
}

// Endgames of real deals: random legal play up to the last `left` stones.
struct Endgame {
    StonePouch deal;
    Board board;
    int position;
};

std::vector<Endgame> endgames(int count, int left) {
    std::vector<Endgame> found;
    std::mt19937 random(2024);
    for (uint32_t seed = 1; static_cast<int>(found.size()) < count; ++seed) {
        Endgame game{{}, {}, PouchSize - left};
        seedRandom(seed);
        game.deal = dealPouch();
        for (int entry = 0; entry < OpeningStoneCount; ++entry) {
            game.board[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] =
                game.deal[entry];
        }
        bool blocked = false;
        for (int entry = OpeningStoneCount; entry < game.position && !blocked; ++entry) {
            std::vector<int> legal;
            for (int cell = 0; cell < BoardCellCount; ++cell) {
                if (judgedLegal(game.board, game.deal[entry], cell)) legal.push_back(cell);
            }
            blocked = legal.empty();
            if (!blocked) game.board[legal[random() % legal.size()]] = game.deal[entry];
        }
        if (!blocked) found.push_back(game);
    }
    return found;
}

TEST(Solver, AgreesWithTheBruteForceOnEndgames) {
    int cleared = 0;
    int unwinnable = 0;
    for (const Endgame& game : endgames(120, 9)) {
        const BruteForce truth = bruteForce(game.deal, game.board, game.position, 1);
        const SolveResult result = solvePosition(game.deal, game.board, game.position, 10000000);
        if (truth.clearings > 0) {
            ++cleared;
            ASSERT_EQ(result.verdict, SolveVerdict::Cleared);
            EXPECT_TRUE(clearingHolds(game.deal, game.board, game.position, result));
        } else {
            ++unwinnable;
            ASSERT_EQ(result.verdict, SolveVerdict::Unwinnable);
            // The proof takes the whole search tree; a budget short of it
            // decides nothing (the tree has at least as many nodes as the
            // search took, up to the first thousand).
            if (result.nodes >= 2) {
                const uint64_t budget = std::min<uint64_t>(result.nodes - 1, 999);
                const SolveResult cut = solvePosition(game.deal, game.board, game.position, budget);
                EXPECT_EQ(cut.verdict, SolveVerdict::Undecided);
                EXPECT_LE(cut.nodes, budget);
            }
        }
    }
    EXPECT_GE(cleared, 10);
    EXPECT_GE(unwinnable, 10);
}

TEST(Solver, ClearsWholeDealsOrLeavesThemUndecidedWhenTheBudgetIsTooSmall) {
    int cleared = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        const StonePouch deal = dealPouch();
        const SolveResult result = solveDeal(deal, 1000000);
        Board opening{};
        for (int entry = 0; entry < OpeningStoneCount; ++entry) {
            opening[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
        }
        if (result.verdict == SolveVerdict::Cleared) {
            ++cleared;
            EXPECT_TRUE(clearingHolds(deal, opening, OpeningStoneCount, result)) << seed;
            EXPECT_GE(result.nodes, 66u);
            EXPECT_EQ(solveDeal(deal, 65).verdict, SolveVerdict::Undecided) << seed;
        } else {
            EXPECT_EQ(result.verdict, SolveVerdict::Unwinnable) << seed;
        }
    }
    EXPECT_GE(cleared, 20);
}

// The marks for the stone in hand: every cell the rule accepts is marked,
// each as the brute force finds the position after laying the stone there,
// and the cell that keeps a clearing keeps one. With a budget too small to
// decide, a mark says so instead of guessing.
TEST(ClearingMarks, AgreeWithTheBruteForceOnEveryLegalCell) {
    int clearable = 0;
    int noClearing = 0;
    int undecided = 0;
    for (const Endgame& game : endgames(60, 8)) {
        const ClearingMarks marks = markClearings(game.deal, game.board, game.position);
        const StoneId stone = game.deal[game.position];
        int firstClearable = -1;
        for (int cell = 0; cell < BoardCellCount; ++cell) {
            const ClearingMark mark = marks.cells[cell];
            if (!judgedLegal(game.board, stone, cell)) {
                EXPECT_EQ(mark, ClearingMark::NotLegal) << cell;
                continue;
            }
            Board after = game.board;
            after[cell] = stone;
            const bool truth = bruteForce(game.deal, after, game.position + 1, 1).clearings > 0;
            ASSERT_EQ(mark, truth ? ClearingMark::Clearable : ClearingMark::NoClearing) << cell;
            if (truth && firstClearable < 0) firstClearable = cell;
            ++(truth ? clearable : noClearing);
        }
        EXPECT_EQ(marks.keepingCell, firstClearable);
        const ClearingMarks starved = markClearings(game.deal, game.board, game.position, 1);
        for (int cell = 0; cell < BoardCellCount; ++cell) {
            if (marks.cells[cell] == ClearingMark::NotLegal) continue;
            // One node lays the next stone and decides only when nothing follows it.
            EXPECT_TRUE(starved.cells[cell] == marks.cells[cell] ||
                        starved.cells[cell] == ClearingMark::Undecided)
                << cell;
            if (starved.cells[cell] == ClearingMark::Undecided) ++undecided;
        }
    }
    EXPECT_GE(clearable, 20);
    EXPECT_GE(noClearing, 20);
    EXPECT_GE(undecided, 20);
}

TEST(ClearingMarks, TheLastStoneInHandClearsWhereverItFits) {
    const Endgame game = endgames(1, 1).front();
    const ClearingMarks marks = markClearings(game.deal, game.board, PouchSize - 1);
    int legal = 0;
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (!judgedLegal(game.board, game.deal[PouchSize - 1], cell)) continue;
        ++legal;
        EXPECT_EQ(marks.cells[cell], ClearingMark::Clearable);
    }
    EXPECT_GT(legal, 0);
    EXPECT_EQ(markClearings(game.deal, game.board, PouchSize).keepingCell, -1);
}

}  // namespace
