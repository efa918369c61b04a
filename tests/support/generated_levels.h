// The data the generator writes for a test run, with one clearing of every
// level (its --solutions file): written once per test run by the CTest
// fixture Datagen.GeneratesTheDataForItsTests, which names the folder in
// STEINE_GENERATED_DATA; for a test program run by hand, generated once for
// it into a temporary folder.
#pragma once

#include <string>
#include <vector>

#include "support/game_script.h"

struct LevelSet;

// The folder of the generated game data.
const std::string& generatedDir();

// The clearings as the --solutions file holds them: one line per level.
const std::string& generatedSolutionLines();

// The level set when this program generated the data itself, else nullptr.
const LevelSet* levelSetGeneratedHere();

// The cells of the level's clearing in the order its stones are laid;
// empty when the file holds no line for the level.
std::vector<Cell> clearingOf(int level);
