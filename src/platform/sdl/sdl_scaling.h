// Bringing the 320 x 200 screen into a window's 32-bit pixels: the part of
// the screen that changed since the last present, the palette lookup, and
// the scaling into the picture rectangle with black bars around it. Plain
// memory work (no SDL calls), so that benchmarks and tests can run it on
// their own buffers.
//
// Three scalings. Nearest: each target pixel shows the screen pixel under
// its middle; at a factor that is not whole, rows come out of two heights
// (3 and 4 pixels at 720 rows). Sharp: each target pixel shows what of the
// screen it covers; a target row or column that straddles two screen pixels
// blends the two by their shares, all others show one pixel whole. Edges
// stay sharp and every screen row and column weighs the same. Integer:
// every screen pixel becomes k by round(1.2 k) target pixels, the largest k
// that fits, with bars: all pixels the same size, as near to 4:3 as whole
// factors come. Nearest and sharp fill the largest 4:3 rectangle.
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

// How the screen is scaled into the window (see the top of this file).
enum class Scaling { Sharp, Nearest, Integer };

// "sharp", "nearest", "integer".
const char* scalingName(Scaling scaling);
// False when `name` names no scaling.
bool scalingNamed(const char* name, Scaling* scaling);

// A target row or column of sharp scaling: it shows screen row or column
// `source` with `weight` (of 256) and the one after it with the rest.
struct Share {
    uint16_t source = 0;
    uint16_t weight = 256;
    bool operator==(const Share&) const = default;
};

// Where each screen pixel lands in a target of a given size. For nearest
// and integer scaling, target pixel (x, y) inside the picture shows the
// screen pixel under its middle, the same pixel the pointer reads there.
struct ScaleMap {
    Scaling scaling = Scaling::Nearest;
    int targetWidth = 0;
    int targetHeight = 0;
    int pictureX = 0;  // the picture rectangle in the target
    int pictureY = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    // First target x (y) that shows each screen column (row); [320] ([200])
    // is the end of the picture. Under sharp scaling a blended target pixel
    // belongs to the column (row) before it.
    int columnStart[ScreenWidth + 1] = {};
    int rowStart[ScreenHeight + 1] = {};
    std::vector<uint16_t> columnOf;   // nearest, integer: the screen column of each target x
    std::vector<Share> columnShares;  // sharp: each target column of the picture
    std::vector<Share> rowShares;     // sharp: each target row of the picture
};

// Where the picture lies in a target of the given size: the largest 4:3
// rectangle (integer scaling: the largest whole-factor one), centred, with
// bars on the other sides.
TargetRect pictureArea(int targetWidth, int targetHeight, Scaling scaling);

// Sets the map up for a target, the picture in its pictureArea.
void setUpScaleMap(ScaleMap& map, int targetWidth, int targetHeight, Scaling scaling);

// The smallest rectangle holding every pixel in which the two screens differ.
ScreenRect changedRect(const uint8_t* screen, const uint8_t* previous);

// The colours of `count` screen pixels through `colours` (256 entries).
void convertPixels(const uint8_t* pixels, const uint32_t* colours, uint32_t* out, int count);

// Writes the target pixels that show `rect` of the screen (each screen row
// converted once, scaled across, its copies below copied from it; under
// sharp scaling also the blended rows and columns at its edges, from the
// screen pixels beside it) and returns the target rectangle written.
// `pitch` counts pixels.
TargetRect scaleRect(const uint8_t* screen, const uint32_t* colours, const ScaleMap& map,
                     const ScreenRect& rect, uint32_t* target, int pitch);

// Fills the target outside the picture rectangle with `colour`.
void fillBars(const ScaleMap& map, uint32_t colour, uint32_t* target, int pitch);
