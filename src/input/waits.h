// The game's own waits that read no device: fixed pauses and retrace waits.
// Input that comes during them is dropped (events.h); the window stays
// responsive and a request to quit is answered at once.
#pragma once

#include <cstdint>

// Waits `milliseconds`. A single pause shorter than a frame right after a
// reading belongs to the polling: input during it is kept.
void pauseFor(uint32_t milliseconds);

// Shows the screen and returns at the start of the next displayed frame.
void waitForRetrace();
