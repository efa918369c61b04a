// The 200 level files, dealt from a fixed seed.
#pragma once

#include <cstdint>

// Deals and writes the level files of firstLevel..lastLevel (none when
// firstLevel > lastLevel), each with a fresh random deal from the game's
// random numbers and a default table, built in CurrentRecord. False when any
// file could not be written.
[[nodiscard]] bool generateLevelFiles(uint8_t firstLevel, uint8_t lastLevel);

// Seeds the game's random numbers with the generator's fixed seed and writes
// STO1.LEV .. STO200.LEV through the platform's file services.
[[nodiscard]] bool writeLevelFiles();
