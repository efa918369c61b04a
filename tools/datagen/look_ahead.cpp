// One stone ahead, over kind sets.
#include "datagen/look_ahead.h"

#include <bit>

namespace {

// The kinds of one colour, and of one pattern (index 1..6).
struct KindGroups {
    // Kind k is bit k - 1 of a set; index 0 stays empty, since colours and patterns count from 1.
    KindSet colour[7] = {};
    KindSet pattern[7] = {};
    KindGroups() {
        for (int kind = 1; kind <= StoneKinds; ++kind) {
            colour[colourOf(static_cast<StoneId>(kind))] |= KindSet{1} << (kind - 1);
            pattern[patternOf(static_cast<StoneId>(kind))] |= KindSet{1} << (kind - 1);
        }
    }
};
const KindGroups Groups;

// Needs a stone of 1..36: for 0 the shift would be by -1, which is undefined.
KindSet kindBit(StoneId stone) {
    return KindSet{1} << (stone - 1);
}

// The empty neighbours of a cell; returns how many (up to four).
int emptyNeighbours(const Board& board, int cell, int* out) {
    const int column = cell / BoardRows;
    const int row = cell % BoardRows;
    const int sides[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    int count = 0;
    for (const auto& side : sides) {
        const int c = column + side[0];
        const int r = row + side[1];
        if (isOnBoard(c, r) && board[cellIndex(c, r)] == 0) out[count++] = cellIndex(c, r);
    }
    return count;
}

void addCell(CellMask& mask, int cell) {
    if (cell < 64) {
        mask.low |= uint64_t{1} << cell;
    } else {
        mask.high |= uint64_t{1} << (cell - 64);
    }
}

void removeCell(CellMask& mask, int cell) {
    if (cell < 64) {
        mask.low &= ~(uint64_t{1} << cell);
    } else {
        mask.high &= ~(uint64_t{1} << (cell - 64));
    }
}

// Visits the cells in ascending order. The mask is a copy, so the visitor may change the original
// without disturbing the walk.
template <typename Visit>
void forEachCell(CellMask mask, Visit visit) {
    while (mask.low != 0) {
        visit(std::countr_zero(mask.low));
        mask.low &= mask.low - 1;
    }
    while (mask.high != 0) {
        visit(64 + std::countr_zero(mask.high));
        mask.high &= mask.high - 1;
    }
}

}  // namespace

// Works on whole sets of kinds, so one pass over the four sides answers for all kinds at once.
KindSet kindsAcceptedAt(const Board& board, int cell) {
    if (board[cell] != 0) return 0;
    int occupied = 0;
    KindSet colourOnly = 0;
    KindSet patternOnly = 0;
    KindSet twins = 0;
    KindSet allPattern = ~KindSet{0};
    for (StoneId side : neighbours(board, cell / BoardRows, cell % BoardRows)) {
        if (side == 0) continue;
        // Counted before the test below, so a side that agrees with nothing still stops its
        // partner from being a lone neighbour.
        ++occupied;
        if (side > StoneKinds) {  // agrees with nothing
            allPattern = 0;
            continue;
        }
        const KindSet colour = Groups.colour[colourOf(side)];
        const KindSet pattern = Groups.pattern[patternOf(side)];
        colourOnly |= colour & ~pattern;
        patternOnly |= pattern & ~colour;
        twins |= kindBit(side);
        allPattern &= pattern;
    }
    if (occupied == 0) return 0;
    // One match of each kind; a lone neighbour that matches in either; four
    // sides of one pattern. Never beside the twin.
    KindSet accepted = colourOnly & patternOnly;
    if (occupied == 1) accepted |= colourOnly | patternOnly;
    // allPattern is the intersection over the sides, so it is empty as soon as two patterns
    // differ.
    if (occupied == 4) accepted |= allPattern;
    return accepted & ~twins;
}

// The frontier is the empty cells with at least one occupied side; accepted stays 0 everywhere
// else.
LookAheadBoard lookAheadBoardOf(const Board& board) {
    LookAheadBoard state{};
    state.board = board;
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (board[cell] != 0) continue;
        bool touches = false;
        for (StoneId side : neighbours(board, cell / BoardRows, cell % BoardRows))
            touches = touches || side != 0;
        if (!touches) continue;
        addCell(state.frontier, cell);
        state.accepted[cell] = kindsAcceptedAt(board, cell);
    }
    return state;
}

// A cell's accepted kinds depend only on its four sides, so just the empty neighbours need new
// sets. The stone must be on the board before they are judged. Whether the cell is legal is not
// checked here.
void layOnLookAheadBoard(LookAheadBoard& state, StoneId stone, int cell) {
    state.board[cell] = stone;
    removeCell(state.frontier, cell);
    state.accepted[cell] = 0;
    int fresh[4];
    const int freshCount = emptyNeighbours(state.board, cell, fresh);
    for (int k = 0; k < freshCount; ++k) {
        addCell(state.frontier, fresh[k]);
        state.accepted[fresh[k]] = kindsAcceptedAt(state.board, fresh[k]);
    }
}

// Tries the stone on each cell that accepts it and keeps all cells of the lowest cost, so that the
// caller can break ties. `cells` needs room for BoardCellCount entries; 0 means the stone fits
// nowhere.
int lookAheadChoices(const LookAheadBoard& state, const StonePouch& deal, int position,
                     int* cells) {
    const StoneId stone = deal[position];
    if (stone < 1 || stone > StoneKinds) return 0;
    const KindSet bit = kindBit(stone);
    KindSet left = 0;
    KindSet leftTwice = 0;
    for (int entry = position + 1; entry < PouchSize; ++entry) {
        const KindSet kind = kindBit(deal[entry]);
        // Must come before `left` is updated, or every kind would count as left twice at its first
        // copy.
        leftTwice |= left & kind;
        left |= kind;
    }
    Board board = state.board;
    int count = 0;
    int bestCost = 0;
    forEachCell(state.frontier, [&](int cell) {
        if ((state.accepted[cell] & bit) == 0) return;
        // The frontier after the stone: the cell leaves it, its empty
        // neighbours are judged again (or join it).
        board[cell] = stone;
        int fresh[4];
        KindSet freshAccepted[4];
        const int freshCount = emptyNeighbours(board, cell, fresh);
        // Cells away from the stone keep their stored sets; the neighbours are taken out here so
        // that they are tallied once, with their new sets.
        CellMask unchanged = state.frontier;
        removeCell(unchanged, cell);
        for (int k = 0; k < freshCount; ++k) {
            freshAccepted[k] = kindsAcceptedAt(board, fresh[k]);
            removeCell(unchanged, fresh[k]);
        }
        // Taken back at once, so that the next cell is tried on the same board.
        board[cell] = 0;
        KindSet placeable = 0;
        int deadCells = 0;
        auto tally = [&](KindSet kinds) {
            placeable |= kinds;
            if ((kinds & left) == 0) ++deadCells;
        };
        forEachCell(unchanged, [&](int other) { tally(state.accepted[other]); });
        for (int k = 0; k < freshCount; ++k) tally(freshAccepted[k]);
        const KindSet stranded = left & ~placeable;
        // Counts stones, not kinds: a stranded kind with both copies in the pouch adds 2, one with
        // a single copy adds 1.
        const int strandedStones = std::popcount(stranded) + std::popcount(stranded & leftTwice);
        // There are at most BoardCellCount dead cells, so a single stranded stone outweighs any
        // number of them. On the last stone nothing is left, every frontier cell counts as dead,
        // and the smallest frontier wins.
        const int cost = strandedStones * (BoardCellCount + 1) + deadCells;
        if (count == 0 || cost < bestCost) {
            bestCost = cost;
            count = 0;
        }
        if (cost == bestCost) cells[count++] = cell;
    });
    return count;
}
