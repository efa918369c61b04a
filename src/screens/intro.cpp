// The intro: the title band with its two little animations, then the
// maker's picture and the three title pictures.
#include "screens/intro.h"

#include <cstdint>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/transitions.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/platform.h"

// The intro kit in page 1: a 320 x 80 band in rows 87..166 and twelve 8 x 10
// animation frames in rows 190..199 at x 5, 15, ..., 115.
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
    fillPage(0, ComposePage);
    blitRect(BoardPage, 0, BandTop, SurfaceWidth, BandHeight, ComposePage, 0, BandScreenY);
}

// Each frame stays for six retraces: the twelve frames then last about a
// second at 70 retraces a second, long enough to be seen, at the same pace
// on any machine.
constexpr int RetracesPerFrame = 6;

// The twelve frames at (x, y) over the band.
static void animate(int16_t x, int16_t y, const QuickStretch& skip) {
    for (int k = 0; k < AnimationFrames && !skip.cut(); ++k) {
        composeBand();
        blitRectTransparent(BoardPage, static_cast<int16_t>(FrameSheetX + FrameSheetStep * k),
                            FrameSheetY, FrameWidth, FrameHeight, ComposePage, x, y);
        for (int wait = 0; wait < RetracesPerFrame; ++wait) waitVerticalRetrace();
        showPage(ComposePage);
    }
}

// A click (or Return, or the pad's A) during one of the intro's pictures
// ends that picture's pauses, when the player lets the intro be skipped;
// the next picture comes at once and keeps its own pace. The pictures'
// stretches are apart, so that one click skips one picture.

void playIntro() {
    {
        const QuickStretch skip{platformIntroSkippable()};
        composeBand();
        waitVerticalRetrace();
        showPage(ComposePage);
        pauseFor(1000);

        animate(45, 39, skip);
        animate(194, 56, skip);
        pauseFor(1700);
    }

    // Copied while every colour is black, then shown at once in its own colours.
    loadPcxPicture(ComposePage, BoxPage, "TAV11.PCX", 1);
    setBlackPalette();
    showPage(BoxPage);
    applyPalette();
    {
        const QuickStretch skip{platformIntroSkippable()};
        pauseFor(2500);
    }

    // The next pictures bring their palettes along, but the display keeps
    // the one just applied.
    loadPcxPicture(ComposePage, BoxPage, "TAV12.PCX", 1);
    {
        const QuickStretch skip{platformIntroSkippable()};
        dissolvePage(BoxPage);
        pauseFor(3000);
    }

    loadPcxPicture(ComposePage, BoxPage, "TAV13.PCX", 1);
    showPage(BoxPage);
    {
        const QuickStretch skip{platformIntroSkippable()};
        pauseFor(1000);
    }

    // The last picture stays until a click; the pointer stays hidden.
    loadPcxPicture(ComposePage, BoxPage, "TAV14.PCX", 1);
    showPage(BoxPage);
    waitForAnyClick();
}
