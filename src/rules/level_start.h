// Level start: laying a level out from its deal, resetting the players'
// figures when play begins, restarting a one-player level, and dealing a
// random pouch. Reading the level file is the caller's part.
#pragma once

#include <array>
#include <cstdint>

#include "rules/stones.h"

struct CellPosition {
    int16_t column;
    int16_t row;
};

// Where pouch entries 0..5 are laid: the four corners and the two centre
// cells, which touch only at a corner, so no opening stone neighbours another.
constexpr std::array<CellPosition, OpeningStoneCount> OpeningCells = {
    {{0, 0}, {11, 0}, {0, 7}, {11, 7}, {5, 3}, {6, 4}}};

// Lays the current level out for play from CurrentRecord, which the caller
// has loaded (or kept, when its file could not be read): flags and parked
// pouch positions reset, all boards cleared, PouchPosition 6, the opening
// stones laid on Board and copied to both PlayerBoards.
void setUpLevel();

// Resets the per-player figures when play begins: StonesLeft 66,
// PlayerScore 0, Multiplier 1 and PlayerPouchPosition 6 for all three slots.
void startPlay();

// The one-player restart of the current level, after the abandoned attempt
// has been booked and CurrentRecord loaded afresh by the caller: the current
// player's StonesLeft 66 and score 0, Board cleared and laid again from the
// record, PouchPosition 6, hints and misses off. PlayerBoards are not touched.
void restartLevel();

// Lays pouch entries 0..5 of the current record on their OpeningCells of Board.
void layOpeningStones();

// A random stone 1..36 from the game's random numbers.
StoneId randomStone();

// Deals a random pouch into `deal`, counting each stone in `stoneCount`
// (indexed by StoneId, all 0 on entry): entries 0..5 are six different
// stones of six different colours, and in the end every stone 1..36 is in
// the deal exactly twice.
void dealStones(StoneId* deal, uint8_t* stoneCount);

// A new random pouch obeying the rules above.
StonePouch dealPouch();

// Whether a deal of 72 entries obeys the rules of a dealt pouch: every stone
// 1..36 exactly twice, and entries 0..5 of six different colours.
bool isValidPouch(const StoneId* deal);
