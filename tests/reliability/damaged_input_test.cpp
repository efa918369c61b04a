// Faults that damaged files led to, each with the input that showed it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "platform/headless/headless.h"
#include "support/temp_dir.h"

namespace {

struct DamagedInputTest : ::testing::Test {
    TempDir user;
    void SetUp() override {
        HeadlessConfig config;
        config.userDir = user.path;
        startHeadless(config);
        resetPages();
        resetPccValues();
    }
};

// The pixel-by-pixel model of a rectangle copy with linear offsets: pixel
// (column, row) goes from offset sourceStart + row * 320 + column to the
// same place from destinationStart, when both lie inside the surfaces.
void modelCopy(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, int sx, int sy,
               int width, int height, int dx, int dy, bool transparent) {
    for (long row = 0; row < height; ++row) {
        for (long column = 0; column < width; ++column) {
            const long s = (sy + row) * 320L + sx + column;
            const long d = (dy + row) * 320L + dx + column;
            if (s < 0 || s >= SurfaceBytes || d < 0 || d >= SurfaceBytes) continue;
            if (transparent && from[s] == 0) continue;
            to[d] = from[s];
        }
    }
}

std::vector<uint8_t> pageBytes(PageId page) {
    const uint8_t* p = surfaceOf(page);
    return std::vector<uint8_t>(p, p + SurfaceBytes);
}

void fillPattern(PageId page, uint32_t seed) {
    std::mt19937 random(seed);
    uint8_t* p = surfaceOf(page);
    for (int i = 0; i < SurfaceBytes; ++i)
        p[i] = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random());
}

// A cut-out header can give any 16-bit rectangle; the dialogs copy the whole
// rectangle onto the screen. Nearly all of a 32767 x 32767 rectangle lies
// outside the surfaces, and the copy must not step through those pixels one
// by one (a billion steps: seconds of a frozen game per dialog).
TEST_F(DamagedInputTest, AHugeRectangleCopiesOnlyWhatLiesInside) {
    std::vector<uint8_t> header(128, 0);
    header[8] = 0xFE;  // Xmax 32766: width 32767
    header[9] = 0x7F;
    header[10] = 0xFE;  // Ymax 32766: height 32767
    header[11] = 0x7F;
    header.push_back(255);
    header.push_back(9);
    writeBytes(user.file("BO3.PCC"), {header.begin(), header.end()});
    loadPccPicture(5, "BO3.PCC");
    ASSERT_EQ(PccWidth, 32767);
    ASSERT_EQ(PccHeight, 32767);

    fillPattern(4, 1);
    fillPattern(0, 2);
    for (bool transparent : {true, false}) {
        auto copy = [transparent](int sx, int sy, int dx, int dy) {
            auto blit = transparent ? blitRectTransparent : blitRect;
            blit(4, static_cast<int16_t>(sx), static_cast<int16_t>(sy), PccWidth, PccHeight, 0,
                 static_cast<int16_t>(dx), static_cast<int16_t>(dy));
        };
        // As the confirmation dialog copies its box: rows from the 200th
        // on start past the end of the screen, so the model stops there.
        std::vector<uint8_t> expected = pageBytes(0);
        modelCopy(pageBytes(4), expected, 0, 0, 32767, 200, 10, 50, transparent);
        copy(0, 0, 10, 50);
        EXPECT_EQ(pageBytes(0), expected);

        // Far to the left and above: every row ends before the page begins.
        expected = pageBytes(0);
        copy(-32768, -32768, 0, 0);
        EXPECT_EQ(pageBytes(0), expected);

        // From near the end of the page: ten rows start inside it.
        modelCopy(pageBytes(4), expected, 300, 190, 32767, 10, -5000, 100, transparent);
        copy(300, 190, -5000, 100);
        EXPECT_EQ(pageBytes(0), expected);
    }
    // Stepping through every pixel took four seconds per copy in a debug
    // build; how long the copies take is measured by bench_pictures' huge
    // rectangle case, not here.
}

// Rectangles partly outside, against the pixel model: the copy that skips
// the outside must still write exactly the inside pixels, in order.
TEST_F(DamagedInputTest, PartlyOutsideRectanglesMatchThePixelModel) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> position(-700, 700);
    std::uniform_int_distribution<int> size(1, 900);
    for (int i = 0; i < 120; ++i) {
        const int sx = position(random), sy = position(random) / 3;
        const int dx = position(random), dy = position(random) / 3;
        const int width = size(random), height = size(random) / 3 + 1;
        const bool transparent = i % 2 == 0;
        const PageId source = static_cast<PageId>(1 + i % 5);
        const PageId destination =
            i % 7 == 0 ? source : static_cast<PageId>(i % 3 == 0 ? 0 : 1 + (i + 2) % 5);
        fillPattern(source, static_cast<uint32_t>(i));
        if (destination != source) fillPattern(destination, static_cast<uint32_t>(i + 1000));
        if (destination == source) continue;  // overlapping copies have their own test
        std::vector<uint8_t> expected = pageBytes(destination);
        modelCopy(pageBytes(source), expected, sx, sy, width, height, dx, dy, transparent);
        if (transparent) {
            blitRectTransparent(source, static_cast<int16_t>(sx), static_cast<int16_t>(sy),
                                static_cast<int16_t>(width), static_cast<int16_t>(height),
                                destination, static_cast<int16_t>(dx), static_cast<int16_t>(dy));
        } else {
            blitRect(source, static_cast<int16_t>(sx), static_cast<int16_t>(sy),
                     static_cast<int16_t>(width), static_cast<int16_t>(height), destination,
                     static_cast<int16_t>(dx), static_cast<int16_t>(dy));
        }
        ASSERT_EQ(pageBytes(destination), expected)
            << "copy " << i << ": " << width << "x" << height << " from " << sx << "," << sy
            << " to " << dx << "," << dy;
    }
}

// Width and height near 65535 each: their product is kept modulo 65536, and
// must be formed without overflowing a signed multiplication on the way.
TEST_F(DamagedInputTest, CutOutPixelCountOfTheLargestRectangles) {
    struct Case {
        uint16_t xMax, yMax;  // Xmin and Ymin 0
        int16_t width, height;
        uint16_t pixelCount;
    };
    const Case cases[] = {
        {60762, 61677, static_cast<int16_t>(60763 - 65536), static_cast<int16_t>(61678 - 65536),
         static_cast<uint16_t>(60763u * 61678u)},
        {65534, 65534, -1, -1, 1},
        {65535, 65535, 0, 0, 0},
        {32766, 1, 32767, 2, 65534},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> header(128, 0);
        header[8] = static_cast<unsigned char>(c.xMax);
        header[9] = static_cast<unsigned char>(c.xMax >> 8);
        header[10] = static_cast<unsigned char>(c.yMax);
        header[11] = static_cast<unsigned char>(c.yMax >> 8);
        writeBytes(user.file("BO1.PCC"), header);
        loadPccPicture(5, "BO1.PCC");
        EXPECT_EQ(PccWidth, c.width) << c.xMax;
        EXPECT_EQ(PccHeight, c.height) << c.yMax;
        EXPECT_EQ(PccPixelCount, c.pixelCount) << c.xMax << " x " << c.yMax;
        decodePccToRect(5, 4, PccPixelCount, PccWidth, 0, 0);
    }
}

}  // namespace
