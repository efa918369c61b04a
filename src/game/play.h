// Play of the current level: the turn cycle with the floating stone, the
// placement on release, the in-game menu and the change of turn.
#pragma once

#include <cstdint>

enum class PlayOutcome {
    Blocked,         // the stone dealt at the top of a turn fits nowhere
    PouchEmptied,    // the player laid the 72nd stone
    BackToMainMenu,  // the players left through the in-game menu
};

// Begins play of the level that the level set-up prepared, and runs it
// until play ends. A one-player restart from the in-game menu starts it
// again from its first step, within this call.
PlayOutcome enterPlay();

// Runs the turn frame loop for the player who was just given the turn by
// the level end, without dealing a stone first.
PlayOutcome resumePlay();

// Hands play to `toPlayer`: boards and pouch positions are parked and
// swapped, the new player is announced and the board picture rebuilt.
void changeTurn(uint8_t toPlayer, bool forced);

// Puts the stone at PouchPosition of the level's deal in the current
// player's hand: CurrentStone, its colour, pattern and sheet position.
void holdStoneAtPouchPosition();

// Top of a turn: the next stone in hand and the move scan for it
// (LegalCellExists). False when the stone fits nowhere.
bool takeNextStone();

// Books the current player's result: best score, fewest stones left, the
// level's high-score table, and the result screen.
void recordResult(bool levelCleared);

// The four side figures into page 5, and the current player's score panel.
void drawStatusNumbers();
void showScorePanel();
