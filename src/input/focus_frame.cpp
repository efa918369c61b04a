/*
 * Paints the frame straight into the screen's pixels and notes what lay under it, so that erasing
 * can put the picture back. Drawing erases first, so the list holds one frame at a time;
 * forgetting empties it without touching the screen.
 */
#include "input/focus_frame.h"

#include "platform/platform.h"

namespace {

// The pixels under the focus frame while it is drawn.
constexpr int MaxFramePixels =
    FocusFrameWidth * 2 * (ScreenWidth + ScreenHeight + 2 * FocusFrameWidth);
struct SavedPixel {
    int offset;
    uint8_t colour;
};

SavedPixel Saved[MaxFramePixels];
int SavedCount = 0;

void plotSaved(uint8_t* screen, int x, int y, uint8_t colour) {
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
    // A pixel that cannot be recorded is left undrawn, since erasing could not restore it.
    if (SavedCount == MaxFramePixels) return;
    const int offset = y * ScreenWidth + x;
    Saved[SavedCount++] = SavedPixel{offset, screen[offset]};
    screen[offset] = colour;
}

void drawRing(uint8_t* screen, int left, int top, int right, int bottom, uint8_t colour) {
    for (int x = left; x <= right; ++x) {
        plotSaved(screen, x, top, colour);
        if (bottom != top) plotSaved(screen, x, bottom, colour);
    }
    for (int y = top + 1; y < bottom; ++y) {
        plotSaved(screen, left, y, colour);
        if (right != left) plotSaved(screen, right, y, colour);
    }
}

}  // namespace

void drawFocusFrame(const Zone* zone, int width) {
    eraseFocusFrame();
    if (zone == nullptr) return;
    const Zone& z = *zone;
    uint8_t* screen = platformScreen();
    if (width > FocusFrameWidth) width = FocusFrameWidth;
    for (int ring = 0; ring < width; ++ring) {
        // Rings run from the outside in: width 4 gives 3, 2, 1, 0.
        const int out = width - 1 - ring;  // pixels outside the zone
        // Four rings come out dark, light, light, dark; two come out light, then dark on the
        // zone's edge.
        const bool edge = width == FocusFrameWidth ? ring == 0 || ring == width - 1 : ring > 0;
        drawRing(screen, z.left - out, z.top - out, z.right + out, z.bottom + out,
                 edge ? FocusFrameDark : FocusFrameLight);
    }
}

void eraseFocusFrame() {
    if (SavedCount == 0) return;
    uint8_t* screen = platformScreen();
    // Backwards: a pixel saved twice gets its first colour back.
    for (int k = SavedCount - 1; k >= 0; --k) screen[Saved[k].offset] = Saved[k].colour;
    SavedCount = 0;
}

void forgetFocusFrame() {
    // The next draw then has nothing to put back over the new picture.
    SavedCount = 0;
}
