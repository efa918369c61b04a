/*
 * Checks the effects that bring a page onto the screen, page 0, by comparing the bytes of whole
 * surfaces before and after. Each fixture test starts from a fresh headless platform and reset
 * pages, paints a source page and a screen colour, runs one effect and then looks at both what was
 * copied and what had to stay. Time and frames are read as differences of the headless counters
 * around a call. The order of pixels in a dissolve rests on a number sequence, which is tested by
 * itself without the fixture.
 */
#include "gfx/transitions.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct TransitionsTest : ::testing::Test {
    void SetUp() override {
        startHeadless(HeadlessConfig{});
        resetPages();
    }
    // Neighbouring pixels differ by 7 and a pixel differs from the one below it by 193 (320 * 7 +
    // 1 modulo 256), so a copy shifted by a column or a row does not match. Another seed changes
    // every pixel.
    static void fillPattern(PageId page, int seed) {
        uint8_t* s = surfaceOf(page);
        for (int i = 0; i < SurfaceBytes; ++i) s[i] = static_cast<uint8_t>(i * 7 + i / 320 + seed);
    }
    static Bytes snapshot(PageId page) {
        const uint8_t* s = surfaceOf(page);
        return Bytes(s, s + SurfaceBytes);
    }
    // Both bounds are included: rows 0 to 56 give 57 * 320 bytes.
    static Bytes rows(PageId page, int first, int last) {
        const uint8_t* s = surfaceOf(page);
        return Bytes(s + first * 320, s + (last + 1) * 320);
    }
    static uint8_t at(PageId page, int x, int y) { return surfaceOf(page)[y * 320 + x]; }
};

TEST(DissolveSequence, StartsWithTheKnownValuesAndVisitsEveryValue) {
    uint16_t b = 0;
    // These values fit b * 17 + 87 modulo 65536: 87 * 17 + 87 = 1566, and 26709 * 17 + 87 = 454140
    // leaves 60924.
    const uint16_t first[] = {87, 1566, 26709, 60924, 52755};
    for (uint16_t expected : first) {
        b = nextDissolveValue(b);
        EXPECT_EQ(b, expected);
    }

    // 65536 steps without a repeat, ending at 0 again, make one closed cycle. A shorter cycle
    // would leave some values, and the pixels picked by them, out.
    std::set<uint16_t> seen;
    b = 0;
    for (int i = 0; i < 65536; ++i) {
        seen.insert(b);
        b = nextDissolveValue(b);
    }
    EXPECT_EQ(seen.size(), 65536u);
    EXPECT_EQ(b, 0);
}

TEST_F(TransitionsTest, CopyRowToScreenCopiesOneRow) {
    fillPattern(2, 1);
    fillPage(9, 0);
    copyRowToScreen(2, 57);
    EXPECT_EQ(rows(0, 57, 57), rows(2, 57, 57));
    EXPECT_EQ(rows(0, 0, 56), Bytes(57 * 320, 9));
    EXPECT_EQ(rows(0, 58, 199), Bytes(142 * 320, 9));
    // Rows outside the surface and the screen itself change nothing.
    copyRowToScreen(2, 200);
    copyRowToScreen(2, -1);
    copyRowToScreen(0, 10);
    EXPECT_EQ(rows(0, 0, 56), Bytes(57 * 320, 9));
}

TEST_F(TransitionsTest, WipesShowTheWholePageInAHundredPausedSteps) {
    for (int edges = 0; edges < 2; ++edges) {
        // The loop index is also the seed, so the second wipe has a different picture to show.
        fillPattern(3, edges);
        fillPage(0, 0);
        const uint64_t start = headlessVirtualMs();
        if (edges != 0) {
            wipeFromEdges(3);
        } else {
            wipeFromCentre(3);
        }
        EXPECT_EQ(snapshot(0), snapshot(3)) << edges;
        EXPECT_EQ(headlessVirtualMs() - start, 100 * WipeDelayMs) << edges;
    }
}

TEST_F(TransitionsTest, DissolvePageCopiesEveryPixel) {
    fillPattern(4, 3);
    fillPage(0, 0);
    const int waits = headlessRetraceWaits();
    dissolvePage(4);
    EXPECT_EQ(snapshot(0), snapshot(4));
    // It presents as it goes: a frame every 4096 counted values.
    EXPECT_EQ(headlessRetraceWaits() - waits, 65535 / 4096);
}

TEST_F(TransitionsTest, DissolveOfNoPageDoesNothing) {
    fillPage(5, 0);
    dissolvePage(0);
    dissolvePage(6);
    dissolveRect(0, 0, 0, 319, 199, 0, 0, 0);
    EXPECT_EQ(snapshot(0), Bytes(SurfaceBytes, 5));
}

TEST_F(TransitionsTest, DissolveRectCopiesTheRectangleOnly) {
    fillPattern(5, 2);
    fillPage(250, 0);
    // The right bound 320 is one past the last column. In row 145 that pixel would land at the
    // start of row 146, which must keep colour 250.
    dissolveRect(5, 0, 0, 320, 145, 0, 0, 0);
    EXPECT_EQ(rows(0, 0, 145), rows(5, 0, 145));
    EXPECT_EQ(rows(0, 146, 199), Bytes(54 * 320, 250));

    // Bounds included, moved to another place.
    fillPage(250, 0);
    // 20 columns by 5 rows move by 190 and 130: source (10, 20) lands on (200, 150), and (29, 24)
    // on (219, 154).
    dissolveRect(5, 10, 20, 29, 24, 200, 150, 0);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= 200 && x < 220 && y >= 150 && y < 155;
            ASSERT_EQ(at(0, x, y), inside ? at(5, x - 190, y - 130) : 250) << x << "," << y;
        }
    }
}

TEST_F(TransitionsTest, DissolveRectSkipsColourZeroOnRequest) {
    fillPage(0, 1);
    fillPage(70, 0);
    dissolveRect(1, 0, 0, 99, 49, 10, 10, 1);
    EXPECT_EQ(snapshot(0), Bytes(SurfaceBytes, 70));

    dissolveRect(1, 0, 0, 99, 49, 10, 10, 0);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= 10 && x < 110 && y >= 10 && y < 60;
            ASSERT_EQ(at(0, x, y), inside ? 0 : 70) << x << "," << y;
        }
    }
}

TEST_F(TransitionsTest, DissolveRectStaysInsideTheScreen) {
    fillPattern(2, 0);
    fillPage(1, 0);
    const Bytes palette(headlessDisplayPalette(), headlessDisplayPalette() + 768);
    // A destination hanging over the bottom right corner: what lies past the
    // screen's 64000 bytes is dropped.
    dissolveRect(2, 0, 0, 99, 99, 300, 150, 0);
    EXPECT_EQ(Bytes(headlessDisplayPalette(), headlessDisplayPalette() + 768), palette);
    EXPECT_EQ(at(0, 300, 150), at(2, 0, 0));
    // The corner is 19 columns and 49 rows from the destination's start, hence source pixel (19,
    // 49).
    EXPECT_EQ(at(0, 319, 199), at(2, 19, 49));
}

// With plain cuts every transition leaves the same screen as its animated
// form, in one frame and without the wipes' pauses.
TEST_F(TransitionsTest, PlainCutsShowTheSamePictureInOneFrame) {
    HeadlessConfig config;
    config.plainCuts = true;
    // Lambdas without captures convert to plain function pointers, which gives effects with
    // different parameters one common call.
    const struct {
        const char* name;
        void (*run)(PageId page);
    } transitions[] = {
        {"wipe from the centre", [](PageId page) { wipeFromCentre(page); }},
        {"wipe from the edges", [](PageId page) { wipeFromEdges(page); }},
        {"dissolve", [](PageId page) { dissolvePage(page); }},
        {"dissolve of a rectangle, colour 0 skipped",
         [](PageId page) { dissolveRect(page, 10, 20, 109, 69, 150, 100, 1); }},
    };
    for (const auto& transition : transitions) {
        // The animated form first, for the picture it leaves.
        startHeadless(HeadlessConfig{});
        resetPages();
        fillPattern(3, 5);
        fillPage(0, 0);
        transition.run(3);
        // A copy, since the restart and page reset below prepare the same surfaces again for the
        // second run.
        const Bytes animated = snapshot(0);

        startHeadless(config);
        resetPages();
        fillPattern(3, 5);
        fillPage(0, 0);
        const uint64_t start = headlessVirtualMs();
        const int waits = headlessRetraceWaits();
        transition.run(3);
        EXPECT_EQ(snapshot(0), animated) << transition.name;
        EXPECT_EQ(headlessRetraceWaits() - waits, 1) << transition.name;
        EXPECT_LE(headlessVirtualMs() - start, 15u) << transition.name;
    }
}

}  // namespace
