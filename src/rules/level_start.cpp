/*
 * Turns the deal in CurrentRecord into a starting position, and deals or checks random pouches.
 * Laying the opening stones writes only their six cells, so both setUpLevel and restartLevel empty
 * Board first. Dealing draws random stones and rejects those that break the pouch rules, the same
 * rules that isValidPouch tests on a finished deal.
 */
#include "rules/level_start.h"

#include "rules/game_state.h"
#include "rules/level_record.h"
#include "rules/random.h"

void layOpeningStones() {
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        const CellPosition cell = OpeningCells[entry];
        Game.Board[cellIndex(cell.column, cell.row)] = CurrentRecord.deal[entry];
    }
}

void setUpLevel() {
    for (int p = 0; p < PlayerSlots; ++p) {
        Game.PlayerDone[p] = 0;
        Game.PlayerPouchPosition[p] = OpeningStoneCount;
    }
    Game.StoneSheetX = 0;
    Game.StoneSheetY = 0;
    Game.HintsOn = 0;
    Game.MissCount = 0;

    Game.Board.fill(0);
    for (Board& parked : Game.PlayerBoards) parked.fill(0);

    Game.PouchPosition = Game.PlayerPouchPosition[Game.CurrentPlayer];
    layOpeningStones();
    // Copied after the opening stones are laid, so both players start from the same position.
    Game.PlayerBoards[1] = Game.Board;
    Game.PlayerBoards[2] = Game.Board;
}

void startPlay() {
    for (int p = 0; p < PlayerSlots; ++p) {
        Game.StonesLeft[p] = PouchSize - OpeningStoneCount;
        Game.PlayerScore[p] = 0;
        Game.Multiplier[p] = 1;
        Game.PlayerPouchPosition[p] = OpeningStoneCount;
    }
}

void restartLevel() {
    const uint8_t p = Game.CurrentPlayer;
    Game.StonesLeft[p] = PouchSize - OpeningStoneCount;
    Game.PlayerScore[p] = 0;
    Game.StoneSheetX = 0;
    Game.StoneSheetY = 0;
    Game.Board.fill(0);
    Game.PouchPosition = OpeningStoneCount;
    layOpeningStones();

    Game.HintsOn = 0;
    Game.MissCount = 0;
}

StoneId randomStone() {
    // Multiplying before dividing keeps the fraction: for draws from 0 to RandomRange - 1 the
    // quotient is 0..35, and adding 1 skips the empty stone 0.
    return static_cast<StoneId>(nextRandom() * StoneKinds / RandomRange + 1);
}

void dealStones(StoneId* deal, uint8_t* stoneCount) {
    bool colourTaken[7] = {};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        StoneId stone;
        // Draws again until the colour is new. For the sixth entry only the six stones of the last
        // free colour can end the loop.
        do {
            stone = randomStone();
        } while (stoneCount[stone] != 0 || colourTaken[colourOf(stone)]);
        deal[entry] = stone;
        colourTaken[colourOf(stone)] = true;
        stoneCount[stone] += 1;
    }
    // The 66 entries left are just what is missing: one more of the six opening stones and two of
    // each of the other 30. A stone below two therefore remains at every draw, and the deal ends
    // with each exactly twice.
    for (int entry = OpeningStoneCount; entry < PouchSize; ++entry) {
        StoneId stone;
        do {
            stone = randomStone();
        } while (stoneCount[stone] >= 2);
        deal[entry] = stone;
        stoneCount[stone] += 1;
    }
}

StonePouch dealPouch() {
    StonePouch pouch{};
    uint8_t stoneCount[StoneKinds + 1] = {};
    dealStones(pouch.data(), stoneCount);
    return pouch;
}

bool isValidPouch(const StoneId* deal) {
    uint8_t count[StoneKinds + 1] = {};
    for (int entry = 0; entry < PouchSize; ++entry) {
        const StoneId stone = deal[entry];
        // The range tests come first so that count is never indexed with a bad value; the
        // increment happens inside the condition.
        if (stone < 1 || stone > StoneKinds || ++count[stone] > 2) return false;
    }
    // With 72 entries, none above two, every stone is there exactly twice.
    bool colourTaken[7] = {};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        const uint8_t colour = colourOf(deal[entry]);
        if (colourTaken[colour]) return false;
        colourTaken[colour] = true;
    }
    return true;
}
