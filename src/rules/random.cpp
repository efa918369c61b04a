#include "rules/random.h"

// The classic portable LCG (multiplier 1103515245, increment 12345), taking
// bits 16..30 of the state as the result: its low bits are too regular.
static uint32_t RandomState = 1;

void seedRandom(uint32_t seed) {
    RandomState = seed;
}

int nextRandom() {
    RandomState = RandomState * 1103515245u + 12345u;
    return static_cast<int>((RandomState >> 16) & 0x7FFFu);
}
