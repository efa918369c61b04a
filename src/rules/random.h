// The game's pseudo-random numbers: a seedable linear congruential
// generator giving values 0..32767, the same sequence on every machine for
// the same seed. The game seeds it from the clock at start-up; the data
// generator uses a fixed seed so that every installation gets the same deals.
#pragma once

#include <cstdint>

constexpr int RandomRange = 32768;

void seedRandom(uint32_t seed);

// The next value, 0..32767.
int nextRandom();
