// The bitmap font and the drawing of texts and numbers.
//
// 256 glyphs of 8 rows, indexed by the byte value of the character (code page
// 437). Bit k of a row byte set means column k (from the left) is drawn; only
// columns 0..4 are. A drawn character advances the pen 6 pixels, a space 3.
// Background: 0..255 paints a glyph cell's unset pixels, a negative value
// leaves them as they are. Pixels outside the 64000 bytes of the target
// surface are dropped.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/pages.h"

constexpr size_t FontBytes = 2048;
constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 8;
constexpr int GlyphAdvance = GlyphWidth + 1;
constexpr int SpaceAdvance = 3;
constexpr uint32_t TypeDelayMs = 5;
constexpr int16_t Transparent = -1;
constexpr int16_t Centred = -1;  // as x: centre the text

// How far the text moves the pen: 6 per character, 3 per space.
constexpr int textAdvance(const char* text) {
    int advance = 0;
    for (const char* p = text; *p != '\0'; ++p) advance += *p == ' ' ? SpaceAdvance : GlyphAdvance;
    return advance;
}

// Glyph c occupies bytes 8c .. 8c + 7, row 0 first. All zero until loaded.
extern uint8_t FontTable[FontBytes];

// Reads up to 2048 bytes of the file into FontTable; a missing file changes
// nothing.
void loadFont(const char* name);

// True if pixel (row 0..7, column 0..7) of the character's glyph is set.
bool glyphPixel(uint8_t character, int row, int column);

// Draws the text with its first glyph's top-left corner at (x, y); a negative
// x centres the text on the 320-pixel width (every character counting 6).
void drawText(PageId page, const char* text, int16_t x, int16_t y, uint8_t colour,
              int16_t background);

// Draws the value in decimal with its first glyph at x.
void drawNumber(PageId page, uint32_t value, int16_t x, int16_t y, uint8_t colour,
                int16_t background);

// Draws the value in decimal ending at rightX: the first glyph starts at
// rightX - 6 x digits, but not left of 0.
void drawNumberRight(PageId page, uint32_t value, int16_t rightX, int16_t y, uint8_t colour,
                     int16_t background);

// The offset of the shadow that many texts get: drawn first in colour 0,
// then the text itself in its colour on top.
struct ShadowOffset {
    int16_t dx;
    int16_t dy;
};
constexpr ShadowOffset ShadowRightDown{1, 1};

// The text's shadow at (x + dx, y + dy), then the text at (x, y), both
// transparent. A centred text (negative x) keeps dx 0.
void drawShadowedText(PageId page, const char* text, int16_t x, int16_t y, uint8_t colour,
                      ShadowOffset shadow = ShadowRightDown);

// The same for a number drawn with drawNumberRight.
void drawShadowedNumberRight(PageId page, uint32_t value, int16_t rightX, int16_t y, uint8_t colour,
                             ShadowOffset shadow = ShadowRightDown);

// Types the text onto the visible screen one glyph column at a time, pausing
// 5 ms before each column (and once for a space); a negative x centres it and
// shifts it 8 pixels right.
void typeText(const char* text, int16_t x, int16_t y, uint8_t colour, int16_t background);
