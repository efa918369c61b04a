// The 200 level files: deals of the game's own dealing procedure from a
// fixed seed, each one proved winnable by the solver, chosen and ordered so
// that they grow harder from level 1 to level 200.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/solver.h"
#include "rules/stones.h"

// How many deals the generator looks at, and with how much effort.
constexpr int CandidateDeals = 1500;
constexpr uint64_t CandidateNodeBudget = 200000;
constexpr int ScreeningPlayouts = 128;   // per winnable candidate, to choose from
constexpr int MeasuringPlayouts = 1024;  // per chosen level, to order them
constexpr int ShippedLevels = 200;

struct ShippedLevel {
    StonePouch deal;
    int candidate;         // which deal from the seed it is, 0-based
    SolveResult solution;  // Cleared, with the cells of one clearing
    double clearedShare;   // of the measuring playouts
};

struct LevelSet {
    // What the solver said about every candidate.
    int candidates = 0;
    int cleared = 0;
    int unwinnable = 0;
    int undecided = 0;
    std::vector<ShippedLevel> levels;  // level 1 first
};

// Deals the candidates from LevelSeed, solves them, measures the winnable
// ones and chooses the level set. The same set on every run.
LevelSet chooseLevelSet();

// Writes STO1.LEV .. STO200.LEV for the set through the platform's file
// services, each with its deal and a default table.
[[nodiscard]] bool writeLevelFiles(const LevelSet& set);

// One line per level: the level number, then the column,row of each of
// the 66 stones of its clearing in the order they are laid.
std::string solutionLines(const LevelSet& set);
