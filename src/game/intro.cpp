#include "game/intro.h"

#include <cstdint>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/transitions.h"
#include "input/mouse.h"
#include "platform/platform.h"

// The intro kit in page 1: a 320 x 80 band in rows 87..166 and twelve 8 x 10
// animation frames in rows 190..199 at x 5, 15, ..., 115.
constexpr PageId KitPage = 1;
constexpr PageId FramePage = 5;
constexpr PageId PicturePage = 4;
constexpr int16_t BandTop = 87;
constexpr int16_t BandHeight = 80;
constexpr int16_t BandScreenY = 40;
constexpr int AnimationFrames = 12;
constexpr int16_t FrameSheetX = 5;
constexpr int16_t FrameSheetStep = 10;
constexpr int16_t FrameSheetY = 190;
constexpr int16_t FrameWidth = 8;
constexpr int16_t FrameHeight = 10;

// Draws the band alone into a black page 5.
static void composeBand() {
    fillPage(0, FramePage);
    blitRect(KitPage, 0, BandTop, SurfaceWidth, BandHeight, FramePage, 0, BandScreenY);
}

// The twelve frames at (x, y) over the band. One retrace wait per frame
// gives the animation a steady pace on any machine.
static void animate(int16_t x, int16_t y) {
    for (int k = 0; k < AnimationFrames; ++k) {
        composeBand();
        blitRectTransparent(KitPage, static_cast<int16_t>(FrameSheetX + FrameSheetStep * k),
                            FrameSheetY, FrameWidth, FrameHeight, FramePage, x, y);
        waitVerticalRetrace();
        showPage(FramePage);
    }
}

void playIntro() {
    composeBand();
    waitVerticalRetrace();
    showPage(FramePage);
    platformDelay(1000);

    animate(45, 39);
    animate(194, 56);
    platformDelay(1700);

    // Copied while every colour is black, then shown at once in its own colours.
    loadPcxPicture(FramePage, PicturePage, "TAV11.PCX", 1);
    setBlackPalette();
    showPage(PicturePage);
    applyPalette();
    platformDelay(2500);

    // The next pictures bring their palettes along, but the display keeps
    // the one just applied.
    loadPcxPicture(FramePage, PicturePage, "TAV12.PCX", 1);
    dissolvePage(PicturePage);
    platformDelay(3000);

    loadPcxPicture(FramePage, PicturePage, "TAV13.PCX", 1);
    showPage(PicturePage);
    platformDelay(1000);

    // The last picture stays until a click; the pointer stays hidden.
    loadPcxPicture(FramePage, PicturePage, "TAV14.PCX", 1);
    showPage(PicturePage);
    waitForClick();
}
