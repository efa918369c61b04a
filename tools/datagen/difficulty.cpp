// Playouts over the solver's board masks; the points of a cell come from
// the game's own judgement.
#include "datagen/difficulty.h"

#include "datagen/look_ahead.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/solver.h"

namespace {

// SplitMix64: small, fast, and the same numbers everywhere for a seed.
struct PlayoutRandom {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Uniform in 0..n-1 (n small: the bias of the multiply is far below
    // anything the measure could show).
    int below(int n) { return static_cast<int>(((next() >> 32) * static_cast<uint64_t>(n)) >> 32); }
};

struct Opening {
    StoneLayout layout;
    Board board;
};

Opening openingOf(const StonePouch& deal) {
    Opening opening{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        const int cell = cellIndex(OpeningCells[entry].column, OpeningCells[entry].row);
        layStone(opening.layout, deal[entry], cell);
        opening.board[cell] = deal[entry];
    }
    return opening;
}

int randomPlayoutEnd(const StonePouch& deal, const Opening& opening, PlayoutRandom& random) {
    StoneLayout layout = opening.layout;
    for (int position = OpeningStoneCount; position < PouchSize; ++position) {
        const CellMask legal = legalCellMask(layout, deal[position]);
        const int count = maskCount(legal);
        if (count == 0) return position;
        layStone(layout, deal[position], nthCell(legal, random.below(count)));
    }
    return PouchSize;
}

// The points of a legal cell. A cell with one neighbour scores 5 for a
// pattern match and 2 for a colour match; only the others need the game's
// whole judgement, which costs several times more.
uint32_t pointsAt(const Board& board, StoneId stone, int cell, uint32_t score) {
    const int column = cell / BoardRows;
    const int row = cell % BoardRows;
    const std::array<StoneId, 4> around = neighbours(board, column, row);
    int occupied = 0;
    StoneId neighbour = 0;
    for (StoneId side : around) {
        if (side != 0) {
            ++occupied;
            neighbour = side;
        }
    }
    if (occupied == 1) return patternOf(neighbour) == patternOf(stone) ? 5 : 2;
    return judgeCell(board, stone, column, row, score).placementPoints;
}

// The score and multiplier are kept as the game keeps them, since a
// superscore is worth twice the score so far.
int bestPointsPlayoutEnd(const StonePouch& deal, const Opening& opening, PlayoutRandom& random) {
    StoneLayout layout = opening.layout;
    Board board = opening.board;
    uint32_t score = 0;
    uint32_t multiplier = 1;
    for (int position = OpeningStoneCount; position < PouchSize; ++position) {
        const StoneId stone = deal[position];
        CellMask legal = legalCellMask(layout, stone);
        if (maskIsEmpty(legal)) return position;
        int best[BoardCellCount];
        int bestCount = 0;
        uint32_t bestPoints = 0;
        while (!maskIsEmpty(legal)) {
            const int cell = nthCell(legal, 0);
            if (cell < 64) {
                legal.low &= legal.low - 1;
            } else {
                legal.high &= legal.high - 1;
            }
            const uint32_t points = pointsAt(board, stone, cell, score);
            if (bestCount == 0 || points > bestPoints) {
                bestPoints = points;
                bestCount = 0;
            }
            if (points == bestPoints) best[bestCount++] = cell;
        }
        const int cell = best[random.below(bestCount)];
        layStone(layout, stone, cell);
        board[cell] = stone;
        const uint32_t points = bestPoints > PointsCap ? PointsCap : bestPoints;
        score = addToScore(score, multiplier * points);
        if (points > 5) ++multiplier;
    }
    return PouchSize;
}

int lookAheadPlayoutEnd(const StonePouch& deal, const Opening& opening, PlayoutRandom& random) {
    LookAheadBoard board = lookAheadBoardOf(opening.board);
    int choices[BoardCellCount];
    for (int position = OpeningStoneCount; position < PouchSize; ++position) {
        const int count = lookAheadChoices(board, deal, position, choices);
        if (count == 0) return position;
        layOnLookAheadBoard(board, deal[position], choices[random.below(count)]);
    }
    return PouchSize;
}

}  // namespace

int clearedPlayouts(const StonePouch& deal, PlayPolicy policy, int playouts, uint64_t seed,
                    int* blockedAt) {
    const Opening opening = openingOf(deal);
    PlayoutRandom random{seed};
    int cleared = 0;
    for (int run = 0; run < playouts; ++run) {
        const int end = policy == PlayPolicy::Random ? randomPlayoutEnd(deal, opening, random)
                        : policy == PlayPolicy::BestPointsNow
                            ? bestPointsPlayoutEnd(deal, opening, random)
                            : lookAheadPlayoutEnd(deal, opening, random);
        if (end == PouchSize) {
            ++cleared;
        } else if (blockedAt != nullptr) {
            ++blockedAt[end];
        }
    }
    return cleared;
}

int clearedPlayouts(const StonePouch& deal, PlayPolicy policy, int playouts, uint64_t seed) {
    return clearedPlayouts(deal, policy, playouts, seed, nullptr);
}

int clearedRandomPlayoutsPaired(const StonePouch& deal, int playouts, uint64_t seed,
                                int* blockedAt) {
    const Opening opening = openingOf(deal);
    int cleared = 0;
    for (int run = 0; run < playouts; ++run) {
        // SplitMix64 takes any start: seeds one apart give unrelated streams.
        PlayoutRandom random{seed + static_cast<uint64_t>(run)};
        const int end = randomPlayoutEnd(deal, opening, random);
        if (end == PouchSize) {
            ++cleared;
        } else if (blockedAt != nullptr) {
            ++blockedAt[end];
        }
    }
    return cleared;
}
