// The solver's board masks and its depth-first search.
//
// Cells are numbered column * 8 + row, so each column is one byte of the
// mask: the up and down neighbours are one bit away inside the byte, the
// left and right neighbours one byte away. Shifting a whole mask moves every
// cell's neighbour onto the cell, which gives the judgement of every cell at
// once.
#include "rules/solver.h"

#include <algorithm>
#include <bit>

#include "rules/level_start.h"

namespace {

constexpr uint64_t LowCells = ~uint64_t{0};
constexpr uint64_t HighCells = 0xFFFFFFFFu;
constexpr uint64_t TopRow = 0x0101010101010101u;     // row 0 of every column
constexpr uint64_t BottomRow = 0x8080808080808080u;  // row 7 of every column

CellMask operator&(CellMask a, CellMask b) {
    return {a.low & b.low, a.high & b.high};
}
CellMask operator|(CellMask a, CellMask b) {
    return {a.low | b.low, a.high | b.high};
}
CellMask operator^(CellMask a, CellMask b) {
    return {a.low ^ b.low, a.high ^ b.high};
}
CellMask operator~(CellMask a) {
    return {~a.low & LowCells, ~a.high & HighCells};
}

CellMask cellBit(int cell) {
    return cell < 64 ? CellMask{uint64_t{1} << cell, 0} : CellMask{0, uint64_t{1} << (cell - 64)};
}

// The cells whose neighbour on one side lies in `m`.
CellMask withLeftIn(CellMask m) {
    return {m.low << 8, ((m.high << 8) | (m.low >> 56)) & HighCells};
}
CellMask withRightIn(CellMask m) {
    return {(m.low >> 8) | (m.high << 56), m.high >> 8};
}
CellMask withUpIn(CellMask m) {
    return {(m.low << 1) & ~TopRow, (m.high << 1) & ~TopRow & HighCells};
}
CellMask withDownIn(CellMask m) {
    return {(m.low >> 1) & ~BottomRow, (m.high >> 1) & ~BottomRow};
}

// For a set on the four sides, the cells with at least one, at least two
// and exactly one side in it.
struct SideCounts {
    CellMask any;
    CellMask twoOrMore;
    CellMask exactlyOne;
};

SideCounts sideCounts(CellMask m) {
    const CellMask a = withLeftIn(m), b = withUpIn(m), c = withRightIn(m), d = withDownIn(m);
    const CellMask ab = a ^ b, cd = c ^ d;
    const CellMask twoOrMore = (a & b) | (c & d) | (ab & cd);
    const CellMask any = a | b | c | d;
    return {any, twoOrMore, any & ~twoOrMore};
}

CellMask withAnySideIn(CellMask m) {
    return withLeftIn(m) | withUpIn(m) | withRightIn(m) | withDownIn(m);
}

CellMask withAllSidesIn(CellMask m) {
    return withLeftIn(m) & withUpIn(m) & withRightIn(m) & withDownIn(m);
}

// The cells with all four neighbours on the board: columns 1..10, rows 1..6.
CellMask innerCells() {
    CellMask inner{0, 0};
    for (int column = 1; column < BoardColumns - 1; ++column) {
        for (int row = 1; row < BoardRows - 1; ++row)
            inner = inner | cellBit(cellIndex(column, row));
    }
    return inner;
}

bool isStone(StoneId stone) {
    return stone >= 1 && stone <= StoneKinds;
}

constexpr uint8_t NoCell = 0xFF;

// One search: the layout as it stands at the current depth, the cell taken
// by each pouch entry so far, and the look-ahead's stones.
struct Search {
    StonePouch deal;
    StoneLayout layout;
    int onBoard[StoneKinds + 1];  // stones of each id on the board
    uint64_t nodes = 0;
    uint64_t budget = 0;  // nodes may grow up to this
    bool outOfBudget = false;
    // Zero: cells in index order within each group; otherwise the state of
    // the random numbers that shuffle them.
    uint64_t shuffle = 0;
    std::array<uint8_t, PouchSize> cells;
    CellMask inner;
    // For each pouch entry, the last entry before it whose stone agrees with
    // it in colour only, and in pattern only (-1: none): the stones that
    // could still come to lie beside it.
    int lastColourFiller[PouchSize];
    int lastPatternFiller[PouchSize];

    void findFillers() {
        for (int position = 0; position < PouchSize; ++position) {
            lastColourFiller[position] = -1;
            lastPatternFiller[position] = -1;
            const StoneId stone = deal[position];
            for (int before = 0; before < position; ++before) {
                const StoneId other = deal[before];
                const bool sameColour = colourOf(other) == colourOf(stone);
                const bool samePattern = patternOf(other) == patternOf(stone);
                if (sameColour && !samePattern) lastColourFiller[position] = before;
                if (samePattern && !sameColour) lastPatternFiller[position] = before;
            }
        }
    }

    // True when some stone still to come can never be laid, whatever the
    // stones before it do. A cell stays possible for a stone unless it is
    // taken, lies beside the stone's twin, or cannot gain the agreement the
    // rule asks for: too few empty neighbours left, or no stone of the
    // missing kind still to come before it.
    bool stoneAheadFitsNowhere(int position) const {
        const CellMask empty = ~layout.occupied;
        const SideCounts occupiedSides = sideCounts(layout.occupied);
        const SideCounts emptySides = sideCounts(empty);
        for (int ahead = position; ahead < PouchSize; ++ahead) {
            const StoneId stone = deal[ahead];
            if (!isStone(stone)) continue;  // found when its turn comes
            const int colour = colourOf(stone);
            const int pattern = patternOf(stone);
            CellMask open = empty;
            if (onBoard[stone] > 0) {
                open = open & ~withAnySideIn(layout.colour[colour] & layout.pattern[pattern]);
            }
            const bool colourComes = lastColourFiller[ahead] >= position;
            const bool patternComes = lastPatternFiller[ahead] >= position;
            const CellMask oneFree = emptySides.any;
            const CellMask colourNow = withAnySideIn(layout.colour[colour]);
            const CellMask patternNow = withAnySideIn(layout.pattern[pattern]);
            // A match of each kind: both there, one there and one to come
            // onto a free side, or both to come onto two free sides.
            CellMask mixed = colourNow & patternNow;
            if (patternComes) mixed = mixed | (colourNow & oneFree);
            if (colourComes) mixed = mixed | (patternNow & oneFree);
            if (colourComes && patternComes) mixed = mixed | emptySides.twoOrMore;
            // A single matching neighbour: there already, or to come beside
            // a cell that has no neighbour yet.
            CellMask single = occupiedSides.exactlyOne & (colourNow | patternNow);
            if (colourComes || patternComes) single = single | (~occupiedSides.any & oneFree);
            // Four sides of the stone's pattern, the free ones still to come.
            CellMask fourPatterns =
                inner & ~withAnySideIn(layout.occupied & ~layout.pattern[pattern]);
            if (!patternComes) fourPatterns = fourPatterns & ~oneFree;
            if (maskIsEmpty(open & (mixed | single | fourPatterns))) return true;
        }
        return false;
    }

    // xorshift64: the tie-breaks of a shuffled search, the same on every run.
    int randomBelow(int n) {
        shuffle ^= shuffle << 13;
        shuffle ^= shuffle >> 7;
        shuffle ^= shuffle << 17;
        return static_cast<int>(((shuffle >> 32) * static_cast<uint64_t>(n)) >> 32);
    }

    // Tries the legal cells of the stone at `position`, the cells with the
    // most occupied neighbours first: a hole left open now is the hardest
    // to fill later.
    bool descend(int position) {
        if (position == PouchSize) return true;
        if (stoneAheadFitsNowhere(position)) return false;
        const StoneId stone = deal[position];
        const CellMask legal = legalCellMask(layout, stone);
        if (maskIsEmpty(legal)) return false;
        const CellMask a = withLeftIn(layout.occupied), b = withUpIn(layout.occupied),
                       c = withRightIn(layout.occupied), d = withDownIn(layout.occupied);
        // Bit-sliced neighbour count: ones, twos and fours place values.
        const CellMask ab = a ^ b, cd = c ^ d;
        const CellMask ones = ab ^ cd;
        const CellMask carry = (a & b) ^ (c & d) ^ (ab & cd);
        const CellMask fours = a & b & c & d;
        const CellMask twos = carry & ~fours;
        const CellMask byCount[4] = {fours, twos & ones, twos & ~ones, ones & ~twos & ~fours};
        for (const CellMask& group : byCount) {
            CellMask left = legal & group;
            while (!maskIsEmpty(left)) {
                const int cell = nthCell(left, shuffle == 0 ? 0 : randomBelow(maskCount(left)));
                left = left & ~cellBit(cell);
                if (nodes >= budget) {
                    outOfBudget = true;
                    return false;
                }
                ++nodes;
                layStone(layout, stone, cell);
                ++onBoard[stone];
                cells[position] = static_cast<uint8_t>(cell);
                if (descend(position + 1)) return true;
                --onBoard[stone];
                liftStone(layout, stone, cell);
                cells[position] = NoCell;
                if (outOfBudget) return false;
            }
        }
        return false;
    }
};

}  // namespace

int maskCount(CellMask mask) {
    return std::popcount(mask.low) + std::popcount(mask.high);
}

int nthCell(CellMask mask, int n) {
    uint64_t word = mask.low;
    int base = 0;
    const int lowCount = std::popcount(mask.low);
    if (n >= lowCount) {
        n -= lowCount;
        word = mask.high;
        base = 64;
    }
    for (; n > 0; --n) word &= word - 1;
    return base + std::countr_zero(word);
}

StoneLayout layoutOf(const Board& board) {
    StoneLayout layout{};
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        const StoneId stone = board[cell];
        if (stone == 0) continue;
        if (isStone(stone)) {
            layStone(layout, stone, cell);
        } else {
            layout.occupied = layout.occupied | cellBit(cell);
        }
    }
    return layout;
}

void layStone(StoneLayout& layout, StoneId stone, int cell) {
    const CellMask bit = cellBit(cell);
    layout.occupied = layout.occupied | bit;
    layout.colour[colourOf(stone)] = layout.colour[colourOf(stone)] | bit;
    layout.pattern[patternOf(stone)] = layout.pattern[patternOf(stone)] | bit;
}

void liftStone(StoneLayout& layout, StoneId stone, int cell) {
    const CellMask keep = ~cellBit(cell);
    layout.occupied = layout.occupied & keep;
    layout.colour[colourOf(stone)] = layout.colour[colourOf(stone)] & keep;
    layout.pattern[patternOf(stone)] = layout.pattern[patternOf(stone)] & keep;
}

CellMask legalCellMask(const StoneLayout& layout, StoneId stone) {
    if (!isStone(stone)) return {0, 0};
    const CellMask sameColour = layout.colour[colourOf(stone)];
    const CellMask samePattern = layout.pattern[patternOf(stone)];
    const CellMask twinSide = withAnySideIn(sameColour & samePattern);
    const CellMask colourMatchSide = withAnySideIn(sameColour & ~samePattern);
    const CellMask patternMatchSide = withAnySideIn(samePattern & ~sameColour);
    const CellMask lone = sideCounts(layout.occupied).exactlyOne;
    // All four sides of the stone's pattern, one of each kind of match, or
    // a single neighbour that matches; never beside the twin.
    const CellMask agreeing = withAllSidesIn(samePattern) | (colourMatchSide & patternMatchSide) |
                              (lone & (colourMatchSide | patternMatchSide));
    return ~layout.occupied & ~twinSide & agreeing;
}

// A depth-first search goes wrong when an early choice dooms the game many
// stones later: it then tries every way of laying the stones in between
// before it revisits that choice. So after a short plain search the solver
// makes dives with shuffled tie-breaks and growing budgets, and only then
// spends the rest of the budget on one complete search. A search cut short
// by its budget proves nothing; one that finishes has tried every way, in
// whichever order, and its failure is the proof.
constexpr uint64_t FirstSearchNodes = 2000;
constexpr uint64_t FirstDiveNodes = 500;

SolveResult solvePosition(const StonePouch& deal, const Board& board, int pouchPosition,
                          uint64_t nodeBudget) {
    if (pouchPosition < 0) pouchPosition = 0;
    if (pouchPosition > PouchSize) pouchPosition = PouchSize;
    Search start;
    start.deal = deal;
    start.layout = layoutOf(board);
    for (int& count : start.onBoard) count = 0;
    for (StoneId stone : board) {
        if (isStone(stone)) ++start.onBoard[stone];
    }
    start.cells.fill(NoCell);
    start.inner = innerCells();
    start.findFillers();

    uint64_t spent = 0;
    // One search from the start position with up to `nodes` more nodes.
    auto run = [&](uint64_t nodes, uint64_t shuffle) {
        Search search = start;
        search.budget = nodes;
        search.shuffle = shuffle;
        const bool cleared = search.descend(pouchPosition);
        spent += search.nodes;
        SolveResult result{SolveVerdict::Unwinnable, spent, search.cells};
        if (cleared) {
            result.verdict = SolveVerdict::Cleared;
        } else {
            result.verdict =
                search.outOfBudget ? SolveVerdict::Undecided : SolveVerdict::Unwinnable;
            result.cells.fill(NoCell);
        }
        return result;
    };

    SolveResult result = run(std::min(nodeBudget, FirstSearchNodes), 0);
    if (result.verdict != SolveVerdict::Undecided) return result;
    uint64_t dive = FirstDiveNodes;
    for (uint64_t round = 1; spent + dive <= nodeBudget / 2; ++round, dive += dive / 2) {
        result = run(dive, 0x9E3779B97F4A7C15u * round);
        if (result.verdict != SolveVerdict::Undecided) return result;  // a finished dive is whole
    }
    result = run(nodeBudget - spent, 0);
    return result;
}

SolveResult solveDeal(const StonePouch& deal, uint64_t nodeBudget) {
    Board board{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        board[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
    }
    return solvePosition(deal, board, OpeningStoneCount, nodeBudget);
}
