#include "text/font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "support/temp_dir.h"
#include "text/test_font.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct FontTest : ::testing::Test {
    TempDir dir;

    void SetUp() override {
        HeadlessConfig config;
        config.dataDir = dir.path;
        startHeadless(config);
        resetPages();
        installTestFont();
    }
    static uint8_t at(PageId page, int x, int y) { return surfaceOf(page)[y * 320 + x]; }
    static Bytes snapshot(PageId page) {
        const uint8_t* s = surfaceOf(page);
        return Bytes(s, s + SurfaceBytes);
    }
};

TEST_F(FontTest, LoadFontReadsTheTable) {
    Bytes font(2048);
    for (int i = 0; i < 2048; ++i) font[i] = static_cast<uint8_t>(i * 3);
    writeBytes(dir.file("Z88.FNT"), font);
    loadFont("Z88.FNT");
    EXPECT_EQ(Bytes(FontTable, FontTable + 2048), font);
    loadFont("NONE.FNT");
    EXPECT_EQ(Bytes(FontTable, FontTable + 2048), font);
}

TEST_F(FontTest, GlyphPixelReadsRowBytesLeastSignificantBitLeft) {
    std::memset(FontTable, 0, sizeof FontTable);
    FontTable[65 * 8 + 2] = 0x81;  // 'A', row 2: columns 0 and 7
    EXPECT_TRUE(glyphPixel('A', 2, 0));
    EXPECT_TRUE(glyphPixel('A', 2, 7));
    EXPECT_FALSE(glyphPixel('A', 2, 1));
    EXPECT_FALSE(glyphPixel('A', 1, 0));
    EXPECT_FALSE(glyphPixel('B', 2, 0));
}

TEST_F(FontTest, DrawTextPlacesEachGlyph) {
    drawText(2, "HELLO\x81\xC8", 10, 20, 15, Transparent);
    EXPECT_EQ(readGlyphs(2, 10, 20, 15, 7), "HELLO\x81\xC8");
    // "A B": the space advances 3, so B stands at x + 9.
    drawText(3, "A B", 40, 60, 15, Transparent);
    EXPECT_EQ(glyphAt(3, 40, 60, 15), 'A');
    EXPECT_EQ(glyphAt(3, 49, 60, 15), 'B');
    EXPECT_EQ(firstColumnWith(3, 60, 15), 40);
}

TEST_F(FontTest, NegativeXCentresCountingSixPerCharacter) {
    struct Case {
        int length;
        int start;
    };
    for (const Case c :
         {Case{10, 130}, Case{3, 151}, Case{5, 145}, Case{53, 1}, Case{54, 0}, Case{60, 0}}) {
        fillPage(0, 1);
        const std::string text(static_cast<size_t>(c.length), 'W');
        drawText(1, text.c_str(), -1, 30, 12, Transparent);
        // Row 0 of 'W' has its column 0 set; a text wider than the screen
        // continues on the following rows, so only row 30 itself is looked at.
        int first = 0;
        while (first < 320 && at(1, first, 30) != 12) ++first;
        EXPECT_EQ(first, c.start) << c.length;
    }
    // Spaces count 6 for the centring although they advance 3.
    fillPage(0, 1);
    drawText(1, "A  B", -5, 30, 12, Transparent);
    EXPECT_EQ(glyphAt(1, 148, 30, 12), 'A');
    EXPECT_EQ(glyphAt(1, 160, 30, 12), 'B');
}

TEST_F(FontTest, BackgroundFillsTheGlyphCellOnly) {
    fillPage(50, 1);
    drawText(1, "A A", 100, 40, 15, 0);
    for (int y = 39; y <= 48; ++y) {
        for (int x = 99; x <= 115; ++x) {
            const bool inCell =
                y >= 40 && y < 48 && ((x >= 100 && x < 105) || (x >= 109 && x < 114));
            const uint8_t pixel = at(1, x, y);
            if (inCell) {
                EXPECT_TRUE(pixel == 15 || pixel == 0) << x << "," << y;
            } else {
                EXPECT_EQ(pixel, 50) << x << "," << y;  // gap column and the space
            }
        }
    }
    // Transparent text leaves the unset pixels, and bits 5..7 never draw.
    fillPage(50, 2);
    drawText(2, "A", 100, 40, 15, Transparent);
    int drawn = 0;
    for (int y = 40; y < 48; ++y) {
        for (int x = 100; x < 108; ++x) {
            const uint8_t pixel = at(2, x, y);
            EXPECT_TRUE(pixel == 15 || pixel == 50);
            if (x >= 105) {
                EXPECT_EQ(pixel, 50);
            }
            drawn += pixel == 15;
        }
    }
    int expected = 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 5; ++column) expected += glyphPixel('A', row, column);
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(FontTest, NumbersAreDecimalWithoutLeadingZeros) {
    drawNumber(1, 0, 5, 5, 9, Transparent);
    EXPECT_EQ(glyphAt(1, 5, 5, 9), '0');
    EXPECT_EQ(lastColumnWith(1, 5, 9), 9);  // one glyph only

    drawNumber(1, 4294967295u, 5, 20, 9, Transparent);
    EXPECT_EQ(readGlyphs(1, 5, 20, 9, 10), "4294967295");
    // A negative x is not special: the pen starts 3 pixels before row 40,
    // that is at column 317 of row 39.
    drawNumber(1, 1002, -3, 40, 9, Transparent);
    EXPECT_EQ(readGlyphs(1, 317, 39, 9, 4), "1002");
}

TEST_F(FontTest, RightAlignedNumbersEndAtTheirRightEdge) {
    struct Case {
        uint32_t value;
        int rightX;
        int start;
    };
    for (const Case c : {Case{12345, 200, 170}, Case{4000000000u, 200, 140}, Case{123456, 30, 0},
                         Case{7, 10, 4}}) {
        const std::string digits = std::to_string(c.value);
        fillPage(0, 2);
        // With a background every cell shows in full: the painted columns of
        // row 50 run from the start to rightX - 2, the gap at rightX - 1 stays.
        drawNumberRight(2, c.value, static_cast<int16_t>(c.rightX), 50, 14, 3);
        EXPECT_EQ(readGlyphs(2, c.start, 50, 14, static_cast<int>(digits.size())), digits);
        int first = 0;
        while (first < 320 && at(2, first, 50) == 0) ++first;
        int last = 319;
        while (last >= 0 && at(2, last, 50) == 0) --last;
        EXPECT_EQ(first, c.start) << c.value;
        EXPECT_EQ(last, c.start + 6 * static_cast<int>(digits.size()) - 2) << c.value;
        if (c.start > 0) {
            EXPECT_EQ(last, c.rightX - 2) << c.value;
        }
    }
}

TEST_F(FontTest, GlyphsNeverWriteOutsideTheSurface) {
    fillPage(60, 2);  // page 2 follows page 1 in memory
    drawText(1, "BOTTOM", 300, 196, 15, 0);
    drawNumber(1, 99, 300, 199, 15, 0);
    drawText(1, "TOP", 0, -4, 15, 0);
    EXPECT_EQ(snapshot(2), Bytes(SurfaceBytes, 60));
    EXPECT_EQ(glyphAt(1, 300, 196, 15), 'B');

    // Near the end of page 5, the last of the pages (checked by the sanitizer
    // builds): the row that fits is drawn.
    drawText(5, "END", 310, 198, 15, 0);
    EXPECT_EQ(glyphAt(5, 310, 198, 15), 'E');
}

TEST_F(FontTest, TypeTextPausesBeforeEachColumnOnTheScreen) {
    fillPage(0, 0);
    uint64_t start = headlessVirtualMs();
    typeText("OK", -1, 100, 15, Transparent);
    EXPECT_EQ(headlessVirtualMs() - start, 50u);
    EXPECT_EQ(firstColumnWith(0, 100, 15), 162);  // (320 - 12) / 2 + 8
    EXPECT_EQ(readGlyphs(0, 162, 100, 15, 2), "OK");

    start = headlessVirtualMs();
    typeText("A B", 20, 10, 15, 0);
    EXPECT_EQ(headlessVirtualMs() - start, 55u);  // a space pauses once
    EXPECT_EQ(glyphAt(0, 20, 10, 15), 'A');
    EXPECT_EQ(glyphAt(0, 29, 10, 15), 'B');
}

}  // namespace
