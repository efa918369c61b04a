/*
 * Outlines a board cell with three nested rings, each one pixel wide, written straight into the
 * page's surface over what is there.
 */
#include "screens/target_frame.h"

#include "rules/stones.h"

// One ring of pixels `inset` inside the cell, clipped to the surface.
static void drawRing(uint8_t* surface, int left, int top, int inset, uint8_t colour) {
    const int x0 = left + inset;
    const int y0 = top + inset;
    // Both ends are inclusive: for a 25-pixel cell at 50, inset 1 gives 51 to 73.
    const int x1 = left + CellSize - 1 - inset;
    const int y1 = top + CellSize - 1 - inset;
    auto plot = [surface, colour](int x, int y) {
        if (x >= 0 && x < SurfaceWidth && y >= 0 && y < SurfaceHeight) {
            surface[y * SurfaceWidth + x] = colour;
        }
    };
    for (int x = x0; x <= x1; ++x) {
        plot(x, y0);
        plot(x, y1);
    }
    // The horizontal edges already hold the corners.
    for (int y = y0 + 1; y < y1; ++y) {
        plot(x0, y);
        plot(x1, y);
    }
}

void drawTargetFrame(PageId page, int16_t cellX, int16_t cellY) {
    uint8_t* surface = surfaceOf(page);
    drawRing(surface, cellX, cellY, 0, TargetFrameDark);
    drawRing(surface, cellX, cellY, 1, TargetFrameLight);
    drawRing(surface, cellX, cellY, 2, TargetFrameDark);
}
