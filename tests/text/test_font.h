// A font for tests: every glyph can be read back from the pixels it leaves.
//
// Row 0 of glyph c holds bits 0..4 of c, row 1 holds bits 5..7 of c plus bit
// 4 (so that every glyph draws something); rows 2..7 hold a pattern whose
// bits 5..7 are all set, which the drawing must ignore.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/pages.h"
#include "text/font.h"

namespace {

inline void installTestFont() {
    for (int c = 0; c < 256; ++c) {
        uint8_t* glyph = FontTable + c * 8;
        glyph[0] = static_cast<uint8_t>(c & 0x1F);
        glyph[1] = static_cast<uint8_t>(((c >> 5) & 0x07) | 0x10);
        for (int row = 2; row < 8; ++row) {
            glyph[row] = static_cast<uint8_t>(0xE0 | ((c + row) & 0x1F));
        }
    }
}

// The character whose glyph was drawn in `colour` with its cell at (x, y).
inline int glyphAt(PageId page, int x, int y, uint8_t colour) {
    const uint8_t* surface = surfaceOf(page);
    int row0 = 0;
    int row1 = 0;
    for (int k = 0; k < 5; ++k) {
        if (surface[y * 320 + x + k] == colour) row0 |= 1 << k;
        if (surface[(y + 1) * 320 + x + k] == colour) row1 |= 1 << k;
    }
    return row0 | ((row1 & 0x07) << 5);
}

// Reads `count` glyphs drawn side by side from (x, y), 6 pixels apart.
inline std::string readGlyphs(PageId page, int x, int y, uint8_t colour, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>(glyphAt(page, x + 6 * i, y, colour));
    }
    return text;
}

// Leftmost column of rows y..y+7 holding `colour`, or -1.
inline int firstColumnWith(PageId page, int y, uint8_t colour) {
    const uint8_t* surface = surfaceOf(page);
    for (int x = 0; x < 320; ++x) {
        for (int row = y; row < y + 8 && row < 200; ++row) {
            if (surface[row * 320 + x] == colour) return x;
        }
    }
    return -1;
}

// Rightmost column of rows y..y+7 holding `colour`, or -1.
inline int lastColumnWith(PageId page, int y, uint8_t colour) {
    const uint8_t* surface = surfaceOf(page);
    for (int x = 319; x >= 0; --x) {
        for (int row = y; row < y + 8 && row < 200; ++row) {
            if (surface[row * 320 + x] == colour) return x;
        }
    }
    return -1;
}

}  // namespace
