#include "datagen/boards.h"

#include <algorithm>
#include <cstdlib>

#include "datagen/palette_design.h"
#include "datagen/stone_sets.h"
#include "datagen/style.h"
#include "datagen/text_art.h"

namespace {

constexpr int BoardWidth = 300;
constexpr int Cell = 25;

// Engraves the cell grid: every cell's top and left edge lit, its bottom and
// right edge in shadow, so the cells read as shallow square hollows.
void engraveGrid(Canvas& canvas, Ramp ramp, int lightLevel, int darkLevel, int deepLevel) {
    for (int cy = 0; cy < 8; ++cy) {
        for (int cx = 0; cx < 12; ++cx) {
            const int x = cx * Cell;
            const int y = cy * Cell;
            fillRect(canvas, x, y + Cell - 1, Cell, 1, rampEntry(ramp, deepLevel));
            fillRect(canvas, x + Cell - 1, y, 1, Cell, rampEntry(ramp, deepLevel));
            fillRect(canvas, x, y, Cell - 1, 1, rampEntry(ramp, darkLevel));
            fillRect(canvas, x, y, 1, Cell - 1, rampEntry(ramp, darkLevel));
            fillRect(canvas, x + 1, y + Cell - 2, Cell - 2, 1, rampEntry(ramp, lightLevel));
            fillRect(canvas, x + Cell - 2, y + 1, 1, Cell - 2, rampEntry(ramp, lightLevel));
        }
    }
}

void woodGrain(Canvas& canvas) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < BoardWidth; ++x) {
            // Planks two cells high, each with its own grain offset.
            const int plank = y / 50;
            const uint32_t seed = 100u + static_cast<uint32_t>(plank);
            const int warp = fractalNoise(x, y * 4, 64, 3, seed) / 5;
            const int rings = ((y * 3 + warp + plank * 17) % 14 + 14) % 14;
            int level16 = 2 * 16 + (rings < 4 ? -12 : (rings < 6 ? -5 : 4));
            level16 += (fractalNoise(x * 8, y, 16, 3, seed + 9) - 128) / 10;
            // Knots here and there.
            if (y % 50 == 0 || y % 50 == 49) level16 -= 40;
            setPixel(canvas, x, y, rampColour(WoodRamp, std::max(level16, 0), x, y));
        }
    }
}

void marbleVeins(Canvas& canvas) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < BoardWidth; ++x) {
            const int turbulence = fractalNoise(x, y, 48, 5, 300);
            // Dark stone with light veins where a slanted wave, warped by the
            // turbulence, crosses zero.
            const double phase = (x * 0.045 + y * 0.03) + turbulence * 0.05;
            const double wave = sineOf(phase);
            const double near = 1.0 - (wave < 0 ? -wave : wave);
            const double near4 = near * near * near * near;
            int level16 = 16 + static_cast<int>(near4 * near4 * 96);
            level16 += (fractalNoise(x, y, 8, 2, 301) - 128) / 10;
            // Fine secondary veins.
            const int fine = fractalNoise(x * 2, y * 2, 20, 3, 302);
            if (fine > 118 && fine < 124) level16 += 24;
            setPixel(canvas, x, y, rampColour(MarbleRamp, std::clamp(level16, 0, 11 * 16), x, y));
        }
    }
}

void feltNap(Canvas& canvas) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < BoardWidth; ++x) {
            // Each cell lighter in its middle, like cloth over a soft pad.
            const int dx = x % Cell - 12;
            const int dy = y % Cell - 12;
            int level16 = 26 - (dx * dx + dy * dy) / 12;
            level16 += (static_cast<int>(hashPoint(x, y, 400) & 15) - 8);
            level16 += (fractalNoise(x, y, 32, 3, 401) - 128) / 10;
            setPixel(canvas, x, y, rampColour(FeltRamp, std::max(level16, 0), x, y));
        }
    }
}

// A dashed gold stitching round every cell, three pixels inside its edge.
void feltStitches(Canvas& canvas) {
    for (int cy = 0; cy < 8; ++cy) {
        for (int cx = 0; cx < 12; ++cx) {
            const int x0 = cx * Cell + 3;
            const int y0 = cy * Cell + 3;
            const int x1 = cx * Cell + Cell - 5;
            const int y1 = cy * Cell + Cell - 5;
            for (int k = 0; k <= x1 - x0; ++k) {
                if (k % 3 == 2) continue;
                setPixel(canvas, x0 + k, y0, rampEntry(GoldRamp, 5));
                setPixel(canvas, x0 + k, y1, rampEntry(GoldRamp, 3));
            }
            for (int k = 0; k <= y1 - y0; ++k) {
                if (k % 3 == 2) continue;
                setPixel(canvas, x0, y0 + k, rampEntry(GoldRamp, 5));
                setPixel(canvas, x1, y0 + k, rampEntry(GoldRamp, 3));
            }
        }
    }
}

// Small pictures that say what each figure of the strip is.
void stackIcon(Canvas& canvas, int x, int y) {
    // Three stones in a stack: the stones still in the pouch.
    drawStone(canvas, 1, 4, 1, x + 2, y, 7);
    drawStone(canvas, 1, 1, 1, x, y + 4, 7);
    drawStone(canvas, 1, 2, 1, x + 4, y + 5, 7);
}

void flagIcon(Canvas& canvas, int x, int y) {
    const uint8_t pole = rampEntry(GoldRamp, 3);
    fillRect(canvas, x, y, 1, 10, pole);
    fillRect(canvas, x + 1, y, 1, 10, rampEntry(GoldRamp, 8));
    fillPolygon(canvas, {{x + 2.0, y + 0.0}, {x + 10.0, y + 2.5}, {x + 2.0, y + 5.0}},
                rampEntry(StoneRamps[0], 7));
    fillRect(canvas, x - 1, y + 10, 4, 1, pole);
}

void pawnIcon(Canvas& canvas, int x, int y) {
    const uint8_t edge = rampEntry(GoldRamp, 1);
    fillCircle(canvas, x + 4.5, y + 2.5, 2.6, edge);
    fillPolygon(canvas,
                {{x + 1.0, y + 11.0}, {x + 3.0, y + 4.0}, {x + 6.0, y + 4.0}, {x + 8.0, y + 11.0}},
                edge);
    fillCircle(canvas, x + 4.5, y + 2.5, 1.7, rampEntry(GoldRamp, 10));
    fillPolygon(canvas,
                {{x + 2.0, y + 10.0}, {x + 3.7, y + 5.0}, {x + 5.3, y + 5.0}, {x + 7.0, y + 10.0}},
                rampEntry(GoldRamp, 8));
}

}  // namespace

void drawSideStrip(Canvas& canvas) {
    const int x = BoardWidth;
    // The strip: a bevelled column framed in gold.
    gradientH(canvas, x, 0, 20, 200, NavyRamp, 6 * 16, 3 * 16);
    fillRect(canvas, x, 0, 1, 200, rampEntry(GoldRamp, 3));
    fillRect(canvas, x + 1, 0, 1, 200, rampEntry(GoldRamp, 9));
    fillRect(canvas, 319, 0, 1, 200, rampEntry(NavyRamp, 0));

    // Stones still in the pouch: figure at (305, 10), light red.
    drawDarkField(canvas, 303, 7, 16, 14);
    stackIcon(canvas, 305, 23);
    drawGoldRule(canvas, 302, 38, 17);

    // Player: figure at (308, 108), white.
    pawnIcon(canvas, 306, 91);
    drawDarkField(canvas, 305, 105, 11, 14);
    drawGoldRule(canvas, 302, 124, 17);

    // Level: figure at (303, 165), white, three digits from (302, 165) to
    // x 318; the field takes the whole width of the strip there, the gold
    // lines included, and runs off the right edge, so that no light edge
    // comes near the digits.
    flagIcon(canvas, 306, 149);
    drawDarkField(canvas, 300, 162, 21, 14);

    // Multiplier: figure at (305, 188) in black, on a light field that
    // keeps two clean pixels round it and runs off the right and bottom
    // edges.
    drawShadowLabel(canvas, "x", 308, 176, rampEntry(GoldRamp, 10), Black);
    drawLightField(canvas, 302, 184, 19, 17);

    // Ornaments in the free stretches.
    for (int k = 0; k < 6; ++k) {
        shadedDisc(canvas, 310, 47 + k * 7, 2.6, stoneRamp(k + 1), 2, 10);
    }
    drawGem(canvas, 310, 137, 3);
}

Canvas drawWoodBoard() {
    Canvas canvas = makeCanvas(320, 200, 0);
    woodGrain(canvas);
    engraveGrid(canvas, WoodRamp, 6, 1, 0);
    drawSideStrip(canvas);
    return canvas;
}

Canvas drawMarbleBoard() {
    Canvas canvas = makeCanvas(320, 200, 0);
    marbleVeins(canvas);
    engraveGrid(canvas, MarbleRamp, 5, 1, 0);
    drawSideStrip(canvas);
    return canvas;
}

Canvas drawFeltBoard() {
    Canvas canvas = makeCanvas(320, 200, 0);
    feltNap(canvas);
    engraveGrid(canvas, FeltRamp, 5, 1, 0);
    feltStitches(canvas);
    drawSideStrip(canvas);
    return canvas;
}
