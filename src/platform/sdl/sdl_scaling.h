// Bringing the 320 x 200 screen into a window's 32-bit pixels: the part of
// the screen that changed since the last present, the palette lookup, and
// nearest-neighbour scaling into the 4:3 picture rectangle with black bars
// around it. Plain memory work (no SDL calls), so that benchmarks and tests
// can run it on their own buffers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

// A rectangle of screen pixels; right and bottom are exclusive. Empty when
// left >= right.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A rectangle of target pixels.
struct TargetRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr ScreenRect WholeScreen = {0, 0, ScreenWidth, ScreenHeight};

// Where each screen pixel lands in a target of a given size. Target pixel
// (x, y) inside the picture shows the screen pixel under its middle, the
// same pixel the pointer reads there.
struct ScaleMap {
    int targetWidth = 0;
    int targetHeight = 0;
    int pictureX = 0;  // the picture rectangle in the target
    int pictureY = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int columnStart[ScreenWidth + 1] = {};  // first target x of each screen column
    int rowStart[ScreenHeight + 1] = {};    // first target y of each screen row
    std::vector<uint16_t> columnOf;         // the screen column of each target x
};

// Where the picture lies in a target of the given size: the largest 4:3
// rectangle, centred, with bars on the other sides.
TargetRect pictureArea(int targetWidth, int targetHeight);

// Sets the map up for a target, the picture in its pictureArea.
void setUpScaleMap(ScaleMap& map, int targetWidth, int targetHeight);

// The smallest rectangle holding every pixel in which the two screens differ.
ScreenRect changedRect(const uint8_t* screen, const uint8_t* previous);

// The colours of `count` screen pixels through `colours` (256 entries).
void convertPixels(const uint8_t* pixels, const uint32_t* colours, uint32_t* out, int count);

// Writes the target pixels that show `rect` of the screen (each screen row
// converted once, scaled across, its copies below made with memcpy) and
// returns the target rectangle written. `pitch` counts pixels.
TargetRect scaleRect(const uint8_t* screen, const uint32_t* colours, const ScaleMap& map,
                     const ScreenRect& rect, uint32_t* target, int pitch);

// Fills the target outside the picture rectangle with `colour`.
void fillBars(const ScaleMap& map, uint32_t colour, uint32_t* target, int pitch);
