#include "rules/replay.h"

#include <algorithm>
#include <vector>

#include "rules/level_start.h"
#include "rules/placement.h"

namespace {

// One way the stones laid so far can have gone: the board it leaves and the
// figures it earned.
struct Line {
    Board board;
    uint32_t score;
    int16_t multiplier;

    bool operator<(const Line& other) const {
        if (score != other.score) return score < other.score;
        if (multiplier != other.multiplier) return multiplier < other.multiplier;
        return board < other.board;
    }
    bool operator==(const Line& other) const {
        return score == other.score && multiplier == other.multiplier && board == other.board;
    }
};

// Ways that differ only in which of two twins came first meet again once
// both are laid, so the lines stay few; a position that keeps more open is
// not one that play leaves, and is refused.
constexpr size_t MostLines = 1 << 14;

}  // namespace

bool replaysInDealOrder(const ReplayedPosition& position) {
    const Board& target = *position.board;
    const StoneId* deal = position.deal;
    if (position.pouchPosition < OpeningStoneCount || position.pouchPosition > PouchSize) {
        return false;
    }

    Line first{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        const CellPosition cell = OpeningCells[entry];
        const int index = cellIndex(cell.column, cell.row);
        if (target[index] != deal[entry]) return false;
        first.board[index] = deal[entry];
    }
    first.score = 0;
    first.multiplier = 1;

    std::vector<Line> lines{first};
    std::vector<Line> next;
    for (int entry = OpeningStoneCount; entry < position.pouchPosition; ++entry) {
        const StoneId stone = deal[entry];
        next.clear();
        for (const Line& line : lines) {
            for (int index = 0; index < BoardCellCount; ++index) {
                if (target[index] != stone || line.board[index] != 0) continue;
                const int column = index / BoardRows;
                const int row = index % BoardRows;
                const PlacementJudgement verdict =
                    judgeCell(line.board, stone, column, row, line.score);
                if (!verdict.accepted) continue;
                Line laid = line;
                PlayerFigures figures{line.score, line.multiplier};
                creditPlacement(figures, verdict.placementPoints);
                laid.score = figures.score;
                laid.multiplier = figures.multiplier;
                laid.board[index] = stone;
                next.push_back(laid);
            }
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        if (next.empty() || next.size() > MostLines) return false;
        lines.swap(next);
    }
    for (const Line& line : lines) {
        if (line.board == target && line.score == position.score &&
            line.multiplier == position.multiplier) {
            return true;
        }
    }
    return false;
}
