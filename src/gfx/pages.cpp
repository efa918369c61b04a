#include "gfx/pages.h"

#include <cstring>

#include "input/waits.h"
#include "platform/platform.h"

static_assert(SurfaceBytes == ScreenBytes, "pages and screen share one layout");

static uint8_t Pages[PageCount][SurfaceBytes];

// Copies a rectangle with linear offsets, skipping colour 0 when `transparent`.
// When the whole rectangle lies inside both surfaces the rows are copied
// without per-pixel checks; otherwise every pixel is checked and those outside
// the 64000 bytes are dropped.
static void copyRect(PageId source, int sourceX, int sourceY, int width, int height,
                     PageId destination, int destinationX, int destinationY, bool transparent) {
    if (width < 1 || height < 1) {
        return;
    }
    const uint8_t* from = surfaceOf(source);
    uint8_t* to = surfaceOf(destination);
    const long rowSkip = SurfaceWidth - width;
    const long sourceStart = static_cast<long>(sourceY) * SurfaceWidth + sourceX;
    const long destinationStart = static_cast<long>(destinationY) * SurfaceWidth + destinationX;
    const long span = static_cast<long>(height - 1) * SurfaceWidth + width;  // last offset + 1
    const bool inside = sourceStart >= 0 && sourceStart + span <= SurfaceBytes &&
                        destinationStart >= 0 && destinationStart + span <= SurfaceBytes &&
                        width <= SurfaceWidth;

    if (inside && !transparent && from != to) {
        for (int row = 0; row < height; ++row) {
            const long offset = static_cast<long>(row) * SurfaceWidth;
            std::memcpy(to + destinationStart + offset, from + sourceStart + offset,
                        static_cast<size_t>(width));
        }
        return;
    }
    if (inside) {
        // Same surface or transparent copy: byte by byte, strictly in order.
        long s = sourceStart;
        long d = destinationStart;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const uint8_t value = from[s++];
                if (!transparent || value != 0) {
                    to[d] = value;
                }
                ++d;
            }
            s += rowSkip;
            d += rowSkip;
        }
        return;
    }
    // Row by row, only the columns whose offsets lie inside both surfaces:
    // a rectangle from a damaged header may be 32767 x 32767 pixels, nearly
    // all of them outside, and must not cost a billion steps.
    for (int row = 0; row < height; ++row) {
        const long s = sourceStart + static_cast<long>(row) * SurfaceWidth;
        const long d = destinationStart + static_cast<long>(row) * SurfaceWidth;
        if (s >= SurfaceBytes || d >= SurfaceBytes) {
            break;  // every later row starts further on
        }
        long first = 0;
        if (-s > first) first = -s;
        if (-d > first) first = -d;
        long last = width;
        if (SurfaceBytes - s < last) last = SurfaceBytes - s;
        if (SurfaceBytes - d < last) last = SurfaceBytes - d;
        for (long column = first; column < last; ++column) {
            const uint8_t value = from[s + column];
            if (!transparent || value != 0) {
                to[d + column] = value;
            }
        }
    }
}

uint8_t* offscreenPageOf(PageId page) {
    if (page >= 1 && page <= PageCount) {
        return Pages[page - 1];
    }
    return nullptr;
}

uint8_t* surfaceOf(PageId page) {
    uint8_t* offscreen = offscreenPageOf(page);
    return offscreen != nullptr ? offscreen : platformScreen();
}

void copyPage(PageId source, PageId destination) {
    const uint8_t* from = surfaceOf(source);
    uint8_t* to = surfaceOf(destination);
    if (from != to) {
        std::memcpy(to, from, SurfaceBytes);
    }
}

void saveScreenToPage(PageId page) {
    uint8_t* to = offscreenPageOf(page);
    if (to != nullptr) {
        std::memcpy(to, platformScreen(), SurfaceBytes);
    }
}

void showPage(PageId page) {
    copyPage(page, 0);
}

void blitRect(PageId source, int16_t sourceX, int16_t sourceY, int16_t width, int16_t height,
              PageId destination, int16_t destinationX, int16_t destinationY) {
    copyRect(source, sourceX, sourceY, width, height, destination, destinationX, destinationY,
             false);
}

void blitRectTransparent(PageId source, int16_t sourceX, int16_t sourceY, int16_t width,
                         int16_t height, PageId destination, int16_t destinationX,
                         int16_t destinationY) {
    copyRect(source, sourceX, sourceY, width, height, destination, destinationX, destinationY,
             true);
}

void fillPage(uint8_t colour, PageId page) {
    std::memset(surfaceOf(page), colour, SurfaceBytes);
}

void waitVerticalRetrace() {
    waitForRetrace();
}

void setVideoMode(int mode) {
    platformSetVideoMode(mode);
}

void resetPages() {
    std::memset(Pages, 0, sizeof Pages);
}
