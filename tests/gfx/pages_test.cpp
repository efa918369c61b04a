/*
 * Checks copying, filling and blitting between the screen and five off-screen pages, each a
 * surface of 320 x 200 pixels with one byte per pixel. Page ids 1 to 5 name the off-screen pages
 * and the other ids tried here fall back to the screen. The tests paint a surface with a pattern
 * or a plain colour, run one operation and compare pixels or whole snapshots, including surfaces
 * that must stay untouched. The last test follows retrace waits and video modes through to the
 * headless platform.
 */
#include "gfx/pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// Every test begins with a new headless start and reset pages; several checks count on pages that
// are still black.
struct PagesTest : ::testing::Test {
    void SetUp() override {
        startHeadless(HeadlessConfig{});
        resetPages();
    }

    // Fills a surface with a pattern that differs from pixel to pixel.
    static void fillPattern(PageId page, int seed) {
        uint8_t* s = surfaceOf(page);
        // The pattern repeats every 256 bytes, but one row down adds 320 * 7, which is 192 modulo
        // 256, so a copy that is off by one row is noticed as well.
        for (int i = 0; i < SurfaceBytes; ++i) s[i] = static_cast<uint8_t>(i * 7 + seed);
    }
    // Returns a copy, so it keeps the old pixels when the surface changes later.
    static std::vector<uint8_t> snapshot(PageId page) {
        const uint8_t* s = surfaceOf(page);
        return std::vector<uint8_t>(s, s + SurfaceBytes);
    }
    static uint8_t at(PageId page, int x, int y) { return surfaceOf(page)[y * 320 + x]; }
};

TEST_F(PagesTest, PageIdNamesPagesOneToFiveAndTheScreenOtherwise) {
    for (int a = 1; a <= 5; ++a) {
        EXPECT_NE(surfaceOf(static_cast<PageId>(a)), platformScreen());
        EXPECT_EQ(offscreenPageOf(static_cast<PageId>(a)), surfaceOf(static_cast<PageId>(a)));
        for (int b = a + 1; b <= 5; ++b) {
            EXPECT_NE(surfaceOf(static_cast<PageId>(a)), surfaceOf(static_cast<PageId>(b)));
        }
    }
    for (int id : {0, 6, 100, 255}) {
        EXPECT_EQ(surfaceOf(static_cast<PageId>(id)), platformScreen()) << id;
        // Here the two lookups differ: surfaceOf falls back to the screen, offscreenPageOf gives
        // null.
        EXPECT_EQ(offscreenPageOf(static_cast<PageId>(id)), nullptr) << id;
    }
    // Only the low byte of an argument counts: 257 names page 1.
    int wide = 257;
    fillPage(9, wide);
    EXPECT_EQ(at(1, 0, 0), 9);
    EXPECT_EQ(at(1, 319, 199), 9);
    EXPECT_EQ(at(0, 0, 0), 0);
}

TEST_F(PagesTest, PagesStartBlack) {
    for (PageId p = 1; p <= 5; ++p) {
        EXPECT_EQ(snapshot(p), std::vector<uint8_t>(SurfaceBytes, 0));
    }
}

TEST_F(PagesTest, WholePageCopies) {
    fillPattern(2, 1);
    copyPage(2, 3);
    EXPECT_EQ(snapshot(3), snapshot(2));

    const auto before = snapshot(2);
    copyPage(2, 2);
    EXPECT_EQ(snapshot(2), before);

    showPage(2);
    EXPECT_EQ(snapshot(0), before);

    fillPattern(0, 5);
    copyPage(0, 4);  // the screen as source
    EXPECT_EQ(snapshot(4), snapshot(0));
}

TEST_F(PagesTest, ShowingTheScreenItselfChangesNothing) {
    fillPattern(0, 3);
    const auto before = snapshot(0);
    for (int id : {0, 6, 255}) {
        showPage(static_cast<PageId>(id));
        EXPECT_EQ(snapshot(0), before) << id;
    }
}

TEST_F(PagesTest, SaveScreenToPageOnlyFillsOffscreenPages) {
    fillPattern(0, 11);
    saveScreenToPage(4);
    EXPECT_EQ(snapshot(4), snapshot(0));

    const auto screen = snapshot(0);
    for (int id : {0, 6, 255}) saveScreenToPage(static_cast<PageId>(id));
    EXPECT_EQ(snapshot(0), screen);
    // Pages that were not named must still be black, so none of the three ids above strayed into
    // one.
    for (PageId p : {1, 2, 3, 5}) EXPECT_EQ(snapshot(p), std::vector<uint8_t>(SurfaceBytes, 0));
}

TEST_F(PagesTest, FillPageTakesColourFirst) {
    fillPattern(0, 2);
    fillPage(0, 0);
    EXPECT_EQ(snapshot(0), std::vector<uint8_t>(SurfaceBytes, 0));
    // Colour 7, page 3. With the arguments read the other way round, page 3 would stay black.
    fillPage(7, 3);
    EXPECT_EQ(snapshot(3), std::vector<uint8_t>(SurfaceBytes, 7));
    EXPECT_EQ(snapshot(2), std::vector<uint8_t>(SurfaceBytes, 0));
}

TEST_F(PagesTest, BlitCopiesExactlyTheRectangle) {
    fillPattern(1, 0);
    fillPage(200, 2);
    // The arguments are source page, x, y, width and height, then destination page, x and y.
    blitRect(1, 10, 20, 1, 1, 2, 300, 150);
    int changed = 0;
    for (int i = 0; i < SurfaceBytes; ++i) changed += surfaceOf(2)[i] != 200;
    EXPECT_EQ(at(2, 300, 150), at(1, 10, 20));
    // A copied pixel that happened to have the fill colour 200 would not be counted, hence at most
    // one.
    EXPECT_LE(changed, 1);

    fillPage(200, 2);
    blitRect(1, 5, 7, 30, 12, 2, 100, 50);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= 100 && x < 130 && y >= 50 && y < 62;
            // The offsets lead back to the source: 100 - 5 = 95 across and 50 - 7 = 43 down.
            ASSERT_EQ(at(2, x, y), inside ? at(1, x - 95, y - 43) : 200) << x << "," << y;
        }
    }
}

TEST_F(PagesTest, FullSizeBlitEqualsPageCopy) {
    fillPattern(5, 4);
    blitRect(5, 0, 0, 320, 200, 0, 0, 0);
    EXPECT_EQ(snapshot(0), snapshot(5));
}

TEST_F(PagesTest, RectanglesRunningPastTheRightEdgeWrapToTheNextRow) {
    fillPattern(1, 0);
    // Columns are not clipped at 320. Row 10, column 315 is byte 3515, so the sixth pixel is byte
    // 3520, the start of row 11.
    blitRect(1, 315, 10, 10, 2, 2, 0, 50);
    // Source columns 315..319 of row 10 then columns 0..4 of row 11.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(2, i, 50), at(1, 315 + i, 10));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(2, 5 + i, 50), at(1, i, 11));
    // Destination wrapping: 10 pixels from column 315 of row 100.
    fillPage(0, 3);
    blitRect(1, 0, 0, 10, 1, 3, 315, 100);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(3, 315 + i, 100), at(1, i, 0));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(3, i, 101), at(1, 5 + i, 0));
}

TEST_F(PagesTest, OverlappingBlitOnOneSurfaceCopiesStrictlyInOrder) {
    // Left to right, byte by byte: copying one pixel to the right repeats
    // the first pixel along the row.
    uint8_t* page = surfaceOf(1);
    for (int i = 0; i < 8; ++i) page[i] = static_cast<uint8_t>(10 + i);
    // A copy that first saved the source would leave 10 to 14 in pixels 1 to 5; here each pixel
    // read has just been overwritten with 10.
    blitRect(1, 0, 0, 5, 1, 1, 1, 0);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(page[i], 10) << i;
    EXPECT_EQ(page[6], 16);
}

TEST_F(PagesTest, TransparentBlitSkipsColourZeroOnly) {
    fillPage(0, 1);
    fillPage(44, 2);
    blitRectTransparent(1, 0, 0, 50, 40, 2, 10, 10);
    EXPECT_EQ(snapshot(2), std::vector<uint8_t>(SurfaceBytes, 44));

    uint8_t* source = surfaceOf(1);
    // 255 and 128 would be negative as signed bytes and must be drawn just like 1. Index 320 is
    // the first pixel of the second row.
    source[0] = 255;
    source[1] = 0;
    source[2] = 1;
    source[320] = 128;
    blitRectTransparent(1, 0, 0, 3, 2, 2, 100, 100);
    EXPECT_EQ(at(2, 100, 100), 255);
    EXPECT_EQ(at(2, 101, 100), 44);
    EXPECT_EQ(at(2, 102, 100), 1);
    EXPECT_EQ(at(2, 100, 101), 128);
    EXPECT_EQ(at(2, 101, 101), 44);
}

TEST_F(PagesTest, BlitsNeverReachOutsideTheSurfaces) {
    fillPattern(1, 0);
    fillPage(66, 2);
    fillPage(77, 3);
    // A rectangle hanging over the bottom of page 2 (page 3 follows it in
    // memory) and one starting above the top of the source.
    blitRect(1, 0, 0, 40, 10, 2, 300, 195);
    blitRectTransparent(1, 0, 0, 40, 10, 2, 300, 195);
    // The first five source rows lie above the surface, so source row 0 lands in destination row
    // 5.
    blitRect(1, 0, -5, 20, 10, 2, 0, 0);
    EXPECT_EQ(snapshot(3), std::vector<uint8_t>(SurfaceBytes, 77));
    // The part inside is still copied.
    EXPECT_EQ(at(2, 300, 195), at(1, 0, 0));
    // Source row 3 starts at column 300 of row 198; its pixel 25 passes the right edge after 20
    // pixels and lands in column 5 of row 199.
    EXPECT_EQ(at(2, 5, 199), at(1, 25, 3));
    EXPECT_EQ(at(2, 0, 5), at(1, 0, 0));
    // Empty rectangles copy nothing.
    const auto before = snapshot(2);
    blitRect(1, 0, 0, 0, 10, 2, 0, 0);
    blitRect(1, 0, 0, 10, -1, 2, 0, 0);
    EXPECT_EQ(snapshot(2), before);
}

TEST_F(PagesTest, RetraceWaitAndVideoModeGoToThePlatform) {
    const int waits = headlessRetraceWaits();
    waitVerticalRetrace();
    waitVerticalRetrace();
    EXPECT_EQ(headlessRetraceWaits(), waits + 2);

    // The pattern makes it visible that setting the graphics mode clears the screen.
    fillPattern(0, 1);
    setVideoMode(VideoModeGraphics);
    EXPECT_EQ(headlessVideoMode(), VideoModeGraphics);
    EXPECT_EQ(snapshot(0), std::vector<uint8_t>(SurfaceBytes, 0));
    setVideoMode(VideoModeText);
    EXPECT_EQ(headlessVideoMode(), VideoModeText);
}

}  // namespace
