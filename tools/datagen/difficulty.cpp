// Random legal playouts over the solver's board masks.
#include "datagen/difficulty.h"

#include "rules/level_start.h"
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

StoneLayout openingLayout(const StonePouch& deal) {
    StoneLayout layout{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        layStone(layout, deal[entry],
                 cellIndex(OpeningCells[entry].column, OpeningCells[entry].row));
    }
    return layout;
}

}  // namespace

int clearedPlayouts(const StonePouch& deal, int playouts, uint64_t seed) {
    const StoneLayout opening = openingLayout(deal);
    PlayoutRandom random{seed};
    int cleared = 0;
    for (int run = 0; run < playouts; ++run) {
        StoneLayout layout = opening;
        int position = OpeningStoneCount;
        for (; position < PouchSize; ++position) {
            const CellMask legal = legalCellMask(layout, deal[position]);
            const int count = maskCount(legal);
            if (count == 0) break;
            layStone(layout, deal[position], nthCell(legal, random.below(count)));
        }
        if (position == PouchSize) ++cleared;
    }
    return cleared;
}
