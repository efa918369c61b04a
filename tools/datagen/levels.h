// The 200 level files, dealt from a fixed seed.
#pragma once

// Seeds the game's random numbers with the generator's fixed seed and writes
// STO1.LEV .. STO200.LEV through the platform's file services.
bool writeLevelFiles();
