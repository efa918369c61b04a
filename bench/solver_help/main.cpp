// The time a press of the hint action takes with solver help on: the marks
// for the stone in hand of every shipped level's position after 10, 30 and
// 50 stones, laid along its clearing and by random play, median and worst.
//
//   bench_solver_help [REPEATS]   (each position marked REPEATS times, default 5)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "datagen/levels.h"
#include "rules/clearing_marks.h"
#include "rules/level_start.h"
#include "rules/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

// A board part-way through a level. The deal is borrowed from the level it points to, so that
// level must outlive the position.
struct Position {
    const StonePouch* deal;
    Board board;
    // Both the number of stones already laid, opening ones included, and the index in the deal of
    // the stone in hand.
    int pouchPosition;
};

// The first OpeningStoneCount entries of the deal go to the fixed opening cells, in order; the
// other cells keep the empty value of a zeroed board.
Board openingBoard(const StonePouch& deal) {
    Board board{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        board[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
    }
    return board;
}

// After `laid` stones of the level's clearing.
Position alongClearing(const ShippedLevel& level, int laid) {
    Position at{&level.deal, openingBoard(level.deal), OpeningStoneCount + laid};
    for (int entry = OpeningStoneCount; entry < at.pouchPosition; ++entry) {
        // The solution's cells are indexed by place in the deal, so the same entry picks both the
        // stone and its cell.
        at.board[level.solution.cells[entry]] = level.deal[entry];
    }
    return at;
}

// After `laid` stones each laid on a random legal cell; false when random
// play was blocked before.
bool byRandomPlay(const ShippedLevel& level, int laid, std::mt19937& random, Position* at) {
    *at = Position{&level.deal, openingBoard(level.deal), OpeningStoneCount + laid};
    for (int entry = OpeningStoneCount; entry < at->pouchPosition; ++entry) {
        // Worked out afresh for each stone, since the one just laid changes which cells are legal.
        const CellMask legal = legalCellMask(layoutOf(at->board), level.deal[entry]);
        const int count = maskCount(legal);
        // Must come before the modulo below, which would divide by zero. The position is then left
        // half built, so the caller has to drop it.
        if (count == 0) return false;
        at->board[nthCell(legal, static_cast<int>(random() % count))] = level.deal[entry];
    }
    return true;
}

// One time and one node count per position, while the two cell counts are sums over positions.
struct Figures {
    std::vector<double> ms;
    std::vector<uint64_t> nodes;
    int undecidedCells = 0;
    int legalCells = 0;
};

// Repeats only steady the time: nodes and marks are taken from the last run, so cells are counted
// once per position whatever the repeat count.
void measure(const Position& at, int repeats, Figures& figures) {
    std::vector<double> times;
    ClearingMarks marks{};
    for (int k = 0; k < repeats; ++k) {
        const Clock::time_point start = Clock::now();
        marks = markClearings(*at.deal, at.board, at.pouchPosition);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With 5 repeats this is the third fastest; an even number takes the upper of the two middle
    // times.
    figures.ms.push_back(times[times.size() / 2]);
    figures.nodes.push_back(marks.nodes);
    for (const ClearingMark mark : marks.cells) {
        if (mark != ClearingMark::NotLegal) ++figures.legalCells;
        if (mark == ClearingMark::Undecided) ++figures.undecidedCells;
    }
}

// Takes the figures by value, because sorting must not reorder the caller's lists.
void report(const char* what, Figures figures) {
    // Random play may have been blocked on every level, and the median and worst need at least one
    // entry.
    if (figures.ms.empty()) return;
    std::sort(figures.ms.begin(), figures.ms.end());
    std::sort(figures.nodes.begin(), figures.nodes.end());
    std::printf(
        "%-28s %4zu positions: median %7.3f ms, worst %7.3f ms; nodes median %llu, worst %llu; "
        "undecided %d of %d legal cells\n",
        what, figures.ms.size(), figures.ms[figures.ms.size() / 2], figures.ms.back(),
        static_cast<unsigned long long>(figures.nodes[figures.nodes.size() / 2]),
        static_cast<unsigned long long>(figures.nodes.back()), figures.undecidedCells,
        figures.legalCells);
}

}  // namespace

int main(int argc, char** argv) {
    // At least one repeat, even for text that atoi reads as 0, since the median indexes into the
    // times.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const LevelSet set = chooseLevelSet();
    // A fixed seed lets runs over the same levels measure the same random positions. The generator
    // is shared, so changing the order of the loops changes the positions.
    std::mt19937 random(36);
    Figures all;
    for (const int laid : {10, 30, 50}) {
        Figures clearing;
        Figures randomPlay;
        for (const ShippedLevel& level : set.levels) {
            measure(alongClearing(level, laid), repeats, clearing);
            Position at{};
            if (byRandomPlay(level, laid, random, &at)) measure(at, repeats, randomPlay);
        }
        char what[64];
        std::snprintf(what, sizeof what, "after %d stones, clearing", laid);
        report(what, clearing);
        std::snprintf(what, sizeof what, "after %d stones, random", laid);
        report(what, randomPlay);
        for (const Figures* part : {&clearing, &randomPlay}) {
            // Single positions are pooled, so the last line gives a true median over them and not
            // a median of medians.
            all.ms.insert(all.ms.end(), part->ms.begin(), part->ms.end());
            all.nodes.insert(all.nodes.end(), part->nodes.begin(), part->nodes.end());
            all.undecidedCells += part->undecidedCells;
            all.legalCells += part->legalCells;
        }
    }
    report("all positions", all);
    return 0;
}
