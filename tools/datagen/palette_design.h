// The one palette that every picture of the game shares.
//
// Entries 0..63 are the standard colours of the 320 x 200 x 256 display mode
// (the game draws its texts with fixed indices from them); entries 64..254
// hold the ramps of the art; entry 255 is black.
#pragma once

#include <array>
#include <cstdint>

#include "datagen/canvas.h"

using PaletteBytes6 = std::array<uint8_t, 768>;  // 6-bit components

// The standard mode colours used by name in the art.
constexpr uint8_t Black = 0;
constexpr uint8_t White = 15;
constexpr uint8_t BrightWhite = 31;  // top of the grey ramp
// Black for pictures drawn with colour 0 transparent (stones, cut-outs): the
// bottom of the grey ramp, which shows black but is not colour 0.
constexpr uint8_t Ink = 16;

// Ramps of the art, darkest entry first.
constexpr int StoneRampLength = 12;
constexpr Ramp StoneRamps[6] = {{64, 12}, {76, 12}, {88, 12}, {100, 12}, {112, 12}, {124, 12}};
constexpr Ramp WoodRamp = {136, 16};
constexpr Ramp MarbleRamp = {152, 12};
constexpr Ramp FeltRamp = {164, 12};
constexpr Ramp NavyRamp = {176, 16};  // the panels and backgrounds of the screens
constexpr Ramp GoldRamp = {192, 12};
constexpr Ramp WineRamp = {204, 12};
constexpr Ramp DuskRamp = {216, 12};  // indigo through violet and rose to amber
constexpr Ramp TealRamp = {228, 12};
constexpr Ramp CreamRamp = {240, 8};
constexpr Ramp FireRamp = {248, 7};
// The standard grey ramp of the display mode, 16 steps.
constexpr Ramp GreyRamp = {16, 16};

// Ramp of stone colour 1..6.
inline Ramp stoneRamp(int colour) {
    return StoneRamps[colour - 1];
}

PaletteBytes6 designPalette();
