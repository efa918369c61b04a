// A headless player for long runs: it plays level after level through the
// game's own operations, laying each stone on a random legal cell (and now
// and then clicking beside one), with one and two players, restarts,
// changes of turn, saves and loads mixed in, and checks the game state's
// invariants after every move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoakSettings {
    uint32_t seed = 1;
    long levelAttempts = 100;  // level set-ups played through to the main menu
    // Chances per move, in thousandths.
    int restartPerMille = 4;      // one player: restart the level
    int leavePerMille = 3;        // back to the main menu through the in-game menu
    int turnChangePerMille = 30;  // two players: hand the turn over
    int savePerMille = 20;        // one player: save the game
    int loadPerMille = 15;        // one player: load the game saved last
    int missPerMille = 60;        // click a cell that does not take the stone
    std::string userDir;          // where the level, progress and save files live
};

struct SoakFigures {
    long levelAttempts = 0;
    long levelsCleared = 0;
    long moves = 0;  // accepted placements
    long misses = 0;
    long invariantChecks = 0;
    long restarts = 0;
    long turnChanges = 0;
    long saves = 0;
    long loads = 0;
    long allocationsDuringMoves = 0;      // counted only where the program can count them
    std::vector<std::string> violations;  // the first few broken invariants
};

// Writes the 200 level files into settings.userDir, then plays.
SoakFigures runSoak(const SoakSettings& settings);

// Set by a program that counts its allocations (its own operator new): the
// soak adds what is counted during the moves to allocationsDuringMoves.
extern long* SoakAllocationCounter;
