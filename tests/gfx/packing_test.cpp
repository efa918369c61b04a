/*
 * Checks run-length packing and unpacking of pixels, the conversion of palette components between
 * 6 and 8 bits, and the picture files built with them. In packed data a byte up to 192 is a pixel
 * by itself, while 193 to 255 announces a run of that number minus 192 of the byte that follows.
 * Short cases compare exact bytes; larger pictures are packed, unpacked again and compared with
 * the original.
 */
#include "gfx/packing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The 0xEE filler makes a pixel that was counted but not written show up in the comparison.
std::vector<uint8_t> unpack(const std::vector<uint8_t>& packed, size_t target,
                            size_t capacity = 1000) {
    std::vector<uint8_t> out(capacity, 0xEE);
    const size_t produced =
        unpackRunLength(packed.data(), packed.size(), out.data(), out.size(), target);
    // A run cut at the end of the buffer is still counted whole, so the count can exceed the
    // capacity and is capped here.
    out.resize(produced < capacity ? produced : capacity);
    return out;
}

TEST(Unpacking, LiteralsAndRuns) {
    struct Case {
        std::vector<uint8_t> packed;
        std::vector<uint8_t> pixels;
    };
    const Case cases[] = {
        {{192, 5}, {192, 5}},                     // 192 is a literal, not a run
        {{193, 192}, {192}},                      // a run of one
        {{255, 7}, std::vector<uint8_t>(63, 7)},  // the longest run
        {{0, 196, 9, 3}, {0, 9, 9, 9, 9, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unpack(c.packed, c.pixels.size()), c.pixels);
    }
}

// The target does not stop a run halfway: after the 1 one pixel is still wanted, so 197, 8 adds
// five, the total is six and the 3 stays unread.
TEST(Unpacking, StopsAtTheTargetButFinishesTheRun) {
    EXPECT_EQ(unpack({1, 2, 3, 4}, 2), (std::vector<uint8_t>{1, 2}));
    // The run that passes the target is still written whole.
    EXPECT_EQ(unpack({1, 197, 8, 3}, 2), (std::vector<uint8_t>{1, 8, 8, 8, 8, 8}));
}

TEST(Unpacking, StaysInsideItsBuffers) {
    // A run marker as the last byte has no value byte: it ends the stream.
    EXPECT_EQ(unpack({4, 5, 200}, 100), (std::vector<uint8_t>{4, 5}));
    // A run that overshoots the output is cut at its end.
    std::vector<uint8_t> out(10, 0xEE);
    out.resize(12, 0xAA);  // two guard bytes past the 10 usable ones
    const std::vector<uint8_t> packed = {255, 3};
    const size_t produced = unpackRunLength(packed.data(), packed.size(), out.data(), 10, 10);
    EXPECT_EQ(produced, 63u);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 10), std::vector<uint8_t>(10, 3));
    EXPECT_EQ(out[10], 0xAA);
    EXPECT_EQ(out[11], 0xAA);
}

TEST(Packing, ChoosesLiteralsAndRuns) {
    struct Case {
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> packed;
    };
    // A run holds at most 63 pixels, so 100 equal ones split into runs of 63 and 37.
    const Case cases[] = {
        {{5, 192, 0}, {5, 192, 0}},  // single pixels up to 192 stay literals
        {{193}, {193, 193}},         // above 192 a single pixel needs a run of one
        {{255, 7}, {193, 255, 7}},
        {{9, 9, 9}, {195, 9}},
        {std::vector<uint8_t>(63, 4), {255, 4}},
        {std::vector<uint8_t>(100, 200), {255, 200, 192 + 37, 200}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packRunLength(c.pixels.data(), c.pixels.size()), c.packed);
    }
}

TEST(Packing, RoundTripsAnyPicture) {
    std::mt19937 random(12345);
    std::vector<uint8_t> pixels(64000);
    for (size_t i = 0; i < pixels.size();) {
        // Stretches of one colour of random length, including the high colours.
        const uint8_t colour = static_cast<uint8_t>(random());
        // Lengths up to 150 include stretches that must be split, such as 63 + 63 + 24.
        size_t length = 1 + random() % 150;
        while (length-- > 0 && i < pixels.size()) pixels[i++] = colour;
    }
    const std::vector<uint8_t> packed = packRunLength(pixels.data(), pixels.size());
    EXPECT_LT(packed.size(), pixels.size());
    EXPECT_EQ(unpack(packed, pixels.size(), pixels.size()), pixels);
}

TEST(PaletteComponents, WideningNarrowsBackToTheSameValue) {
    EXPECT_EQ(narrowPaletteComponent(255), 63);
    EXPECT_EQ(narrowPaletteComponent(254), 62);
    EXPECT_EQ(narrowPaletteComponent(128), 31);
    EXPECT_EQ(narrowPaletteComponent(5), 1);
    EXPECT_EQ(narrowPaletteComponent(4), 0);
    EXPECT_EQ(narrowPaletteComponent(3), 0);
    for (int v = 0; v <= 63; ++v) {
        // Narrowing rounds down, so widening must not: 1 * 255 / 63 cut to 4 would come back as 0.
        EXPECT_EQ(narrowPaletteComponent(widenPaletteComponent(static_cast<uint8_t>(v))), v);
    }
    EXPECT_EQ(widenPaletteComponent(63), 255);
    EXPECT_EQ(widenPaletteComponent(0), 0);
}

uint16_t word(const std::vector<uint8_t>& file, size_t offset) {
    return static_cast<uint16_t>(file[offset] | (file[offset + 1] << 8));
}

TEST(FileImages, PcxFileHasHeaderDataMarkerAndPalette) {
    std::vector<uint8_t> pixels(64000);
    // Neighbouring pixels differ and the values reach 205, so the data holds both literals and
    // runs of one.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i / 320 + i % 7);
    std::vector<uint8_t> palette(768);
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 64);

    const std::vector<uint8_t> file = makePcxFileFrom6Bit(pixels.data(), palette.data());
    ASSERT_GT(file.size(), 896u);
    const size_t n = file.size();
    EXPECT_EQ(file[0], 10);
    EXPECT_EQ(file[2], 1);
    EXPECT_EQ(file[3], 8);
    EXPECT_EQ(word(file, 8), 319);
    EXPECT_EQ(word(file, 10), 199);
    EXPECT_EQ(word(file, 66), 320);
    EXPECT_EQ(file[n - 769], PcxPaletteMarker);
    for (size_t i = 0; i < 768; ++i) {
        ASSERT_EQ(narrowPaletteComponent(file[n - 768 + i]), palette[i]) << i;
    }
    // The slice still ends with the palette marker; unpacking reaches its 64000 pixels before that
    // byte.
    const std::vector<uint8_t> packed(file.begin() + 128, file.end() - 768);
    EXPECT_EQ(unpack(packed, 64000, 64000), pixels);
}

TEST(FileImages, PccFileHoldsTheRectangleInItsHeader) {
    const int width = 37;
    const int height = 5;
    std::vector<uint8_t> pixels(width * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 13);
    const std::vector<uint8_t> file = makePccFile(pixels.data(), width, height);
    ASSERT_GE(file.size(), 128u);
    EXPECT_EQ(word(file, PccXminOffset), 0);
    EXPECT_EQ(word(file, PccYminOffset), 0);
    // The corners are inclusive, so a width of 37 is stored as 36.
    EXPECT_EQ(word(file, PccXmaxOffset), width - 1);
    EXPECT_EQ(word(file, PccYmaxOffset), height - 1);
    const std::vector<uint8_t> packed(file.begin() + 128, file.end());
    EXPECT_EQ(unpack(packed, pixels.size(), pixels.size()), pixels);
}

}  // namespace
