/*
 * Renders text and numbers from a 2048-byte glyph table onto page surfaces or straight onto the
 * screen. Page drawing finds the page's surface and walks the string in drawRun; typeText walks
 * its own string with pauses, and both paint glyphs column by column through the same helpers.
 * Numbers are first turned into digit strings. The shared table starts out zeroed, so loadFont has
 * to succeed before a glyph shows.
 */
#include "text/font.h"

#include <cstring>

#include "input/waits.h"
#include "platform/platform.h"

uint8_t FontTable[FontBytes] = {};

void loadFont(const char* name) {
    platformReadFile(name, 0, FontTable, sizeof FontTable);
}

bool glyphPixel(uint8_t character, int row, int column) {
    // The masks keep row and column in 0..7, so the highest index is 255 * 8 + 7 = 2047, the
    // table's last byte.
    return ((FontTable[character * GlyphHeight + (row & 7)] >> (column & 7)) & 1) != 0;
}

// Sets one pixel of the surface unless it falls outside its 64000 bytes.
static void putPixel(uint8_t* surface, long x, long y, uint8_t colour) {
    const long offset = y * SurfaceWidth + x;
    if (offset >= 0 && offset < SurfaceBytes) {
        surface[offset] = colour;
    }
}

// Draws column `column` (0..4) of the character's glyph, rows 0..7.
static void drawGlyphColumn(uint8_t* surface, uint8_t character, int column, long x, long y,
                            uint8_t colour, int16_t background) {
    for (int row = 0; row < GlyphHeight; ++row) {
        // The background stays an int16_t until its sign is tested, which keeps colour 255
        // distinct from Transparent (-1).
        if (glyphPixel(character, row, column)) {
            putPixel(surface, x + column, y + row, colour);
        } else if (background >= 0) {
            putPixel(surface, x + column, y + row, static_cast<uint8_t>(background));
        }
    }
}

// Draws the text from pen position x: spaces advance 3, everything else is a
// glyph advancing 6.
static void drawRun(uint8_t* surface, const char* text, long x, long y, uint8_t colour,
                    int16_t background) {
    for (const char* p = text; *p != '\0'; ++p) {
        const uint8_t character = static_cast<uint8_t>(*p);
        if (character == ' ') {
            x += SpaceAdvance;
            // A space paints nothing, even with a background colour, so its 3 pixels keep what was
            // there.
            continue;
        }
        for (int column = 0; column < GlyphWidth; ++column) {
            drawGlyphColumn(surface, character, column, x, y, colour, background);
        }
        x += GlyphAdvance;
    }
}

// Start of a text centred on the 320-pixel width, every character counting 6.
static long centredStart(const char* text) {
    // Five characters start at (320 - 30) / 2 = 145. From 54 characters on the difference is
    // negative, and the start is held at 0.
    const long start = (SurfaceWidth - GlyphAdvance * static_cast<long>(std::strlen(text))) / 2;
    return start < 0 ? 0 : start;
}

// Decimal digits of the value into `buffer` (at least 11 bytes).
static const char* formatNumber(uint32_t value, char* buffer) {
    // The largest value, 4294967295, has ten digits, so they fill buffer[0..9] backwards from the
    // terminator. The result points into the caller's buffer and lives no longer than it.
    char* p = buffer + 10;
    *p = '\0';
    // The test comes last so that 0 still yields one digit.
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return p;
}

void drawText(PageId page, const char* text, int16_t x, int16_t y, uint8_t colour,
              int16_t background) {
    const long start = x < 0 ? centredStart(text) : x;
    drawRun(surfaceOf(page), text, start, y, colour, background);
}

void drawNumber(PageId page, uint32_t value, int16_t x, int16_t y, uint8_t colour,
                int16_t background) {
    char buffer[11];
    drawRun(surfaceOf(page), formatNumber(value, buffer), x, y, colour, background);
}

void drawNumberRight(PageId page, uint32_t value, int16_t rightX, int16_t y, uint8_t colour,
                     int16_t background) {
    char buffer[11];
    const char* digits = formatNumber(value, buffer);
    // Digits contain no spaces, so 6 per character is exact: 305 with rightX 100 starts at 82.
    long start = rightX - GlyphAdvance * static_cast<long>(std::strlen(digits));
    if (start < 0) {
        start = 0;
    }
    drawRun(surfaceOf(page), digits, start, y, colour, background);
}

void drawShadowedText(PageId page, const char* text, int16_t x, int16_t y, uint8_t colour,
                      ShadowOffset shadow) {
    // A centred text's shadow lies beside the text, not at the left edge.
    const auto start = static_cast<int16_t>(x < 0 ? centredStart(text) : x);
    drawText(page, text, static_cast<int16_t>(start + shadow.dx),
             static_cast<int16_t>(y + shadow.dy), 0, Transparent);
    // Drawn second to cover the shadow where they overlap; a background here would paint over the
    // shadow between the strokes.
    drawText(page, text, start, y, colour, Transparent);
}

void drawShadowedNumberRight(PageId page, uint32_t value, int16_t rightX, int16_t y, uint8_t colour,
                             ShadowOffset shadow) {
    drawNumberRight(page, value, static_cast<int16_t>(rightX + shadow.dx),
                    static_cast<int16_t>(y + shadow.dy), 0, Transparent);
    drawNumberRight(page, value, rightX, y, colour, Transparent);
}

void typeText(const char* text, int16_t x, int16_t y, uint8_t colour, int16_t background) {
    uint8_t* screen = platformScreen();
    long pen = x < 0 ? centredStart(text) + 8 : x;
    for (const char* p = text; *p != '\0'; ++p) {
        const uint8_t character = static_cast<uint8_t>(*p);
        if (character == ' ') {
            pauseFor(TypeDelayMs);
            pen += SpaceAdvance;
            continue;
        }
        // The pause sits inside the column loop, which is why drawRun isn't used; a change to its
        // spacing must be repeated here.
        for (int column = 0; column < GlyphWidth; ++column) {
            pauseFor(TypeDelayMs);
            drawGlyphColumn(screen, character, column, pen, y, colour, background);
        }
        pen += GlyphAdvance;
    }
}
