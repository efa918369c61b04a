// The 200 level files: designed deals, each one proved winnable by the
// solver, growing harder from level 1 to level 200.
//
// The deals themselves are a committed table of stone orders
// (designed_deals.inc), made by the deal search tool (tools/dealsearch),
// because the search takes minutes; the generator only checks, solves and
// writes them, which takes well under a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/deal_search.h"
#include "rules/solver.h"
#include "rules/stones.h"

// The solver's effort for every deal the generator or the search keeps.
constexpr uint64_t CandidateNodeBudget = 200000;
// How many dealt deals the search looks at to start from.
constexpr int CandidateDeals = 1500;
constexpr int ShippedLevels = 200;

// The designed curve: the shares of random, best-points and look-ahead
// playouts that clear level 1 and level 200. Random and best points fall
// geometrically between them, the look-ahead player's odds (share / (1 -
// share)) the same, since it clears the gentle levels nearly always. The
// search does not reach the gentle end for random play (docs/levels.md),
// so the gentlest levels are simply made as gentle as it can.
// Best-points play clears easy deals more often than random play and hard
// ones less often, so its curve is steeper.
constexpr DealTarget DesignedEasiest{0.75, 0.85, 0.99};
constexpr DealTarget DesignedHardest{0.003, 0.0015, 0.03};

// The number of playouts behind the shares the table records.
constexpr int TablePlayouts = 20000;

struct ShippedLevel {
    StonePouch deal;
    SolveResult solution;    // Cleared, with the cells of one clearing
    double randomShare;      // recorded with the deal in the table
    double bestPointsShare;  // the same for best-points play
    double lookAheadShare;   // the same for the look-ahead player
    PlayoutEnds randomEnds;  // where the recorded random playouts ended
};

struct LevelSet {
    std::vector<ShippedLevel> levels;  // level 1 first
};

// True when `deal` keeps the pouch rules: every stone 1..36 twice, the
// opening six of six colours.
bool keepsPouchRules(const StonePouch& deal);

// The designed deals, solved. The same set on every run.
LevelSet chooseLevelSet();

// Writes STO1.LEV .. STO200.LEV for the set through the platform's file
// services, each with its deal and a default table. False, writing nothing,
// when the set is not 200 levels that keep the pouch rules and have a
// clearing.
[[nodiscard]] bool writeLevelFiles(const LevelSet& set);

// One line per level: the level number, then the column,row of each of
// the 66 stones of its clearing in the order they are laid.
std::string solutionLines(const LevelSet& set);
