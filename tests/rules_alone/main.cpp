// A program that plays levels with nothing but the rules: it deals random
// pouches, lays each level out, and lays stone after stone on the first cell
// the move scan accepts, judged and committed by the placement rules, until
// the pouch empties or a stone fits nowhere. It links the rules library
// alone, so it fails to build as soon as the rules need anything above them.
// Exits 0 when every placement it made was one the scan had marked legal and
// the pouch and board counts agree.
#include <cstdio>

#include "rules/game_state.h"
#include "rules/level_record.h"
#include "rules/level_start.h"
#include "rules/move_scan.h"
#include "rules/placement.h"
#include "rules/random.h"
#include "rules/stone_in_hand.h"

namespace {

int stonesOnBoard() {
    int count = 0;
    for (StoneId stone : Game.Board) count += stone != 0 ? 1 : 0;
    return count;
}

// Plays one deal to its end; false when anything disagrees.
bool playOneDeal() {
    CurrentRecord = LevelRecord{};
    const StonePouch pouch = dealPouch();
    for (int i = 0; i < PouchSize; ++i) CurrentRecord.deal[i] = pouch[i];
    resetGameState();
    setUpLevel();
    startPlay();
    while (Game.PouchPosition < PouchSize && takeNextStone()) {
        const std::array<bool, BoardCellCount> legal = legalCells();
        int cell = 0;
        while (!legal[cell]) ++cell;
        const auto column = static_cast<int16_t>(cell / BoardRows);
        const auto row = static_cast<int16_t>(cell % BoardRows);
        if (!judgePlacement(column, row)) return false;
        commitPlacement(column, row);
        if (stonesOnBoard() != Game.PouchPosition) return false;
    }
    return Game.StonesLeft[1] == PouchSize - Game.PouchPosition;
}

}  // namespace

int main() {
    seedRandom(7);
    int cleared = 0;
    for (int deal = 0; deal < 200; ++deal) {
        if (!playOneDeal()) {
            std::printf("deal %d: a placement the scan allowed was refused\n", deal);
            return 1;
        }
        cleared += Game.PouchPosition == PouchSize ? 1 : 0;
    }
    std::printf("200 deals played with the rules alone, %d cleared\n", cleared);
    return 0;
}
