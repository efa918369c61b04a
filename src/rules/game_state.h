// The program-wide game state: the level being played, the players and
// their figures, the boards, the position in the pouch, the stone in hand
// and the flags that steer play. There is exactly one set, `Game`, for the
// whole run; every part of the game reads and writes it directly.
//
// Per-player fields have three elements indexed by the player number:
// element 1 is the first player, element 2 the second, element 0 belongs to
// no player (it is set like the others). `PlayerBoards` follows the same
// rule: `PlayerBoards[1]` and `PlayerBoards[2]` are the parked boards,
// `PlayerBoards[0]` is unused.
#pragma once

#include <cstdint>

#include "rules/stones.h"

constexpr int PlayerSlots = 3;
constexpr int PlayerNameBytes = 15;  // zero-terminated, at most 10 characters entered
constexpr int LastLevel = 200;

struct GameState {
    uint8_t CurrentLevel;   // 1..200 (201 after the last level is cleared)
    uint8_t StartLevel;     // CurrentLevel as copied when play of a level is entered
    uint8_t PlayerCount;    // 1 or 2
    uint8_t CurrentPlayer;  // 1 or 2: who has the turn
    char PlayerName[PlayerSlots][PlayerNameBytes];

    ::Board Board;                      // the board of the player who has the turn
    ::Board PlayerBoards[PlayerSlots];  // parked boards of players 1 and 2

    uint8_t PouchPosition;  // index into the deal of CurrentStone; 72 = exhausted
    uint8_t PlayerPouchPosition[PlayerSlots];

    StoneId CurrentStone;
    uint8_t CurrentColour;   // colourOf(CurrentStone)
    uint8_t CurrentPattern;  // patternOf(CurrentStone)
    int16_t StoneSheetX;     // picture position of CurrentStone on the stone sheet
    int16_t StoneSheetY;

    int16_t CursorColumn;  // board cell under the pointer during play
    int16_t CursorRow;
    int16_t CursorCellX;  // 25 * CursorColumn
    int16_t CursorCellY;  // 25 * CursorRow

    // Drawing scratch of the last stone whose picture position was worked
    // out: id - 1, 6 * (pattern - 1), colour - 1. Only the save file keeps them.
    int16_t ScratchStoneIndex;
    int16_t ScratchRowBase;
    int16_t ScratchColourColumn;

    uint8_t LegalCellExists;  // move scan result for CurrentStone
    uint8_t HintsOn;          // 1: hint marks on every legal cell
    uint8_t MissCount;        // rejected clicks since the last accepted one, 0..2

    uint32_t PlayerScore[PlayerSlots];
    uint32_t BestScore[PlayerSlots];
    uint8_t StonesLeft[PlayerSlots];
    uint8_t FewestStonesLeft[PlayerSlots];
    int16_t Multiplier[PlayerSlots];

    uint32_t PlacementPoints;  // points of the placement judged, before the multiplier
    uint32_t CasePoints;       // the case value of the last judged placement

    uint8_t PlayerDone[PlayerSlots];
    uint8_t HighScoreChanged;   // the last enterHighScore changed the visible table
    uint32_t LastEnteredScore;  // the score last passed to enterHighScore

    uint8_t StoneSet;         // 1..4
    uint8_t BoardBackground;  // 1..3
    uint8_t GameLoadedFlag;   // 1 after a successful game load, until the board is rebuilt

    // 1 in a practice game: a stone was taken back or the solver was asked.
    // Its results enter no high-score table and no best.
    uint8_t PracticeGame;
};

extern GameState Game;

// Puts every field back to its start value: CurrentLevel, StartLevel,
// PlayerCount, CurrentPlayer, CurrentStone, StoneSet and BoardBackground 1,
// FewestStonesLeft 72 for all three elements, everything else 0 (names
// empty, boards empty).
void resetGameState();
