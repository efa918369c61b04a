// The palette of the current pictures and the darkening of the display.
//
// Components are 6-bit intensities (0..63). Only display entries 0..254 are
// ever sent; entry 255 keeps the black of the display mode.
#pragma once

#include <cstdint>

constexpr int PaletteBytes = 768;
constexpr int PaletteSentEntries = 255;

struct Palette {
    uint8_t rgb[PaletteBytes];  // entry k at 3k (red), 3k + 1 (green), 3k + 2 (blue)
};

// The colours of the current pictures; darkening the display never changes it.
extern Palette LoadedPalette;
// What the display shows after setBlackPalette or during a fade.
extern Palette WorkPalette;

// Reads up to 768 bytes of the file into LoadedPalette as they stand; a
// missing file changes nothing, a shorter one leaves the rest as it was.
void loadPaletteFile(const char* name);

// Sends entries 0..254 of LoadedPalette to the display.
void applyPalette();

// Clears WorkPalette and sends it: everything but colour 255 turns black.
void setBlackPalette();

// Darkens the display from LoadedPalette to black by one intensity unit per
// display frame; takes as many frames as LoadedPalette's largest component.
void fadeOutPalette();

// Both palettes back to all zero, as at program start.
void resetPalettes();
