#include "datagen/palette_design.h"

#include <cmath>

#include "datagen/stone_sets.h"

namespace {

struct Rgb {
    int r, g, b;  // 8-bit
};

void put6(PaletteBytes6& palette, int entry, int r, int g, int b) {
    palette[3 * entry] = static_cast<uint8_t>(r);
    palette[3 * entry + 1] = static_cast<uint8_t>(g);
    palette[3 * entry + 2] = static_cast<uint8_t>(b);
}

void put8(PaletteBytes6& palette, int entry, Rgb c) {
    auto six = [](int v) { return (v * 63 + 127) / 255; };
    put6(palette, entry, six(c.r), six(c.g), six(c.b));
}

// The standard colours of the display mode: the sixteen text colours, a
// sixteen-step grey ramp, then 24 hues at three saturations for three
// intensities, then eight blacks. Only the first 64 are kept in our palette.
// Three of the text colours are lighter than the mode's own, so that the
// texts the game draws in them on dark ground stand out at 4.5 : 1 or more:
// 5 (magenta), 6 (brown, here amber) and 9 (light blue) would reach at most
// 3.3, 4.0 and 4.1 on black.
void putStandardColours(PaletteBytes6& palette) {
    const int text[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                             {42, 0, 0},   {60, 28, 60}, {63, 40, 8},  {42, 42, 42},
                             {21, 21, 21}, {36, 36, 63}, {21, 63, 21}, {21, 63, 63},
                             {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    for (int i = 0; i < 16; ++i) put6(palette, i, text[i][0], text[i][1], text[i][2]);
    const int greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) put6(palette, 16 + i, greys[i], greys[i], greys[i]);
    // A hue circle of 24 steps from blue through magenta, red, yellow, green
    // and cyan back towards blue; each component rises, holds or falls along
    // five levels between the low and the high value of the saturation.
    const int levelsHigh[5] = {0, 16, 31, 47, 63};
    const int levelsMedium[5] = {31, 39, 47, 55, 63};
    auto hue = [](int step, const int levels[5], int out[3]) {
        // Component shape over the circle: for the 24 steps, which of the five
        // levels each of red, green and blue takes.
        auto shape = [](int s) {  // 4 rising, 8 high, 4 falling, 8 low
            s = (s % 24 + 24) % 24;
            if (s < 4) return s;
            if (s < 12) return 4;
            if (s < 16) return 16 - s;
            return 0;
        };
        out[0] = levels[shape(step)];      // red rises from blue to magenta
        out[1] = levels[shape(step - 8)];  // green rises from red to yellow
        out[2] = levels[shape(step + 8)];  // blue falls from magenta to red
    };
    for (int s = 0; s < 24; ++s) {
        int c[3];
        hue(s, levelsHigh, c);
        put6(palette, 32 + s, c[0], c[1], c[2]);
    }
    for (int s = 0; s < 8; ++s) {
        int c[3];
        hue(s, levelsMedium, c);
        put6(palette, 56 + s, c[0], c[1], c[2]);
    }
}

Rgb mix(Rgb a, Rgb b, double t) {
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// A ramp of `count` entries through three anchors: dark at the first entry,
// mid at entry `midAt`, light at the last.
void putRamp(PaletteBytes6& palette, Ramp ramp, Rgb dark, Rgb mid, Rgb light, int midAt) {
    for (int i = 0; i < ramp.count; ++i) {
        Rgb c;
        if (i <= midAt) {
            c = mix(dark, mid, midAt > 0 ? static_cast<double>(i) / midAt : 1.0);
        } else {
            c = mix(mid, light, static_cast<double>(i - midAt) / (ramp.count - 1 - midAt));
        }
        put8(palette, ramp.first + i, c);
    }
}

// A ramp through any number of evenly spaced anchors.
void putMultiRamp(PaletteBytes6& palette, Ramp ramp, const Rgb* anchors, int anchorCount) {
    for (int i = 0; i < ramp.count; ++i) {
        const double pos = static_cast<double>(i) * (anchorCount - 1) / (ramp.count - 1);
        int k = static_cast<int>(pos);
        if (k >= anchorCount - 1) k = anchorCount - 2;
        put8(palette, ramp.first + i, mix(anchors[k], anchors[k + 1], pos - k));
    }
}

}  // namespace

PaletteBytes6 designPalette() {
    PaletteBytes6 palette{};
    putStandardColours(palette);

    for (int colour = 1; colour <= 6; ++colour) {
        const StoneColourAnchors& c = StoneColours[colour - 1];
        putRamp(palette, stoneRamp(colour), {c.dark[0], c.dark[1], c.dark[2]},
                {c.mid[0], c.mid[1], c.mid[2]}, {c.light[0], c.light[1], c.light[2]}, 6);
    }

    putRamp(palette, WoodRamp, {16, 7, 2}, {110, 62, 28}, {240, 196, 130}, 8);
    putRamp(palette, MarbleRamp, {10, 12, 16}, {60, 66, 74}, {214, 214, 218}, 6);
    putRamp(palette, FeltRamp, {0, 12, 6}, {22, 92, 50}, {150, 220, 160}, 6);
    putRamp(palette, NavyRamp, {4, 6, 20}, {40, 60, 120}, {200, 216, 246}, 8);
    putRamp(palette, GoldRamp, {60, 34, 4}, {212, 160, 40}, {255, 246, 196}, 6);
    putRamp(palette, WineRamp, {30, 2, 10}, {150, 20, 46}, {252, 170, 170}, 6);
    const Rgb dusk[5] = {
        {10, 6, 40}, {70, 24, 100}, {180, 60, 110}, {246, 140, 70}, {255, 226, 150}};
    putMultiRamp(palette, DuskRamp, dusk, 5);
    putRamp(palette, TealRamp, {0, 26, 32}, {20, 130, 140}, {190, 246, 240}, 6);
    putRamp(palette, CreamRamp, {120, 100, 70}, {226, 210, 176}, {255, 250, 236}, 4);
    const Rgb fire[4] = {{120, 10, 0}, {230, 80, 0}, {255, 190, 30}, {255, 250, 200}};
    putMultiRamp(palette, FireRamp, fire, 4);

    put6(palette, 255, 0, 0, 0);
    return palette;
}
