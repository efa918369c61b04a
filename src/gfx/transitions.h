// Screen transitions: an off-screen page brought onto the visible screen by
// rows (wipes, paced by a short pause per step) or pixel by pixel in a
// scattered order (dissolves); or, when the player chose plain cuts
// (platformPlainCuts), the same pixels all at once and shown in one frame.
#pragma once

#include <cstdint>

#include "gfx/pages.h"

constexpr uint32_t WipeDelayMs = 4;
// Counted values of the dissolve sequence per dissolve (not 65536).
constexpr uint32_t DissolveSteps = 65535;
// The dissolve presents the screen (waits for a retrace) after this many
// counted values, so that the pixels visibly fill in.
constexpr uint32_t DissolveStepsPerFrame = 4096;

// The dissolve sequence: 0, 87, 1566, 26709, ... runs through all 65536
// values before repeating.
constexpr uint16_t nextDissolveValue(uint16_t b) {
    return static_cast<uint16_t>(17u * b + 87u);
}

// Copies row `row` (0..199) of the surface to the same row of the screen.
void copyRowToScreen(PageId page, int16_t row);

// Shows the page by rows from the middle (rows 99 and 100) outwards.
void wipeFromCentre(PageId page);

// Shows the page by rows from the edges (rows 0 and 199) inwards.
void wipeFromEdges(PageId page);

// Copies every pixel of off-screen page 1..5 to the screen in the order of the
// dissolve sequence.
void dissolvePage(PageId page);

// Copies the pixels of the rectangle (left, top)..(right, bottom), bounds
// included, of off-screen page 1..5 to the screen with the rectangle's corner
// at (destinationX, destinationY), in the order of the dissolve sequence; with
// a non-zero `skipZero` pixels of colour 0 are not copied.
void dissolveRect(PageId page, int16_t left, int16_t top, int16_t right, int16_t bottom,
                  int16_t destinationX, int16_t destinationY, uint8_t skipZero);
