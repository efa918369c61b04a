/*
 * Brings an off-screen picture onto the visible screen by writing straight into the platform's
 * screen memory. The wipes copy two whole rows per step and pause between steps, while the
 * dissolves walk one pseudo-random sequence of offsets and wait for a retrace at intervals. With
 * plain cuts the same copying runs without those waits, and a single retrace wait at the end
 * presents the result.
 */
#include "gfx/transitions.h"

#include <cstring>

#include "input/waits.h"
#include "platform/platform.h"

void copyRowToScreen(PageId page, int16_t row) {
    if (row < 0 || row >= SurfaceHeight) {
        return;
    }
    const uint8_t* from = surfaceOf(page);
    uint8_t* to = platformScreen();
    // A page value naming the visible screen makes both pointers equal, and memcpy must not be
    // given overlapping memory.
    if (from != to) {
        const size_t offset = static_cast<size_t>(row) * SurfaceWidth;
        std::memcpy(to + offset, from + offset, SurfaceWidth);
    }
}

// With plain cuts a transition's steps come without their waits, and the
// finished picture is shown once at the end.
static void finishCut() {
    if (platformPlainCuts()) waitVerticalRetrace();
}

// The pause after a wipe's step, none with plain cuts.
static void wipePause() {
    if (!platformPlainCuts()) pauseFor(WipeDelayMs);
}

void wipeFromCentre(PageId page) {
    // The first step copies rows 100 and 99, the last rows 199 and 0, so 100 steps cover all 200
    // rows.
    for (int16_t k = 0; k < 100; ++k) {
        copyRowToScreen(page, static_cast<int16_t>(100 + k));
        copyRowToScreen(page, static_cast<int16_t>(99 - k));
        wipePause();
    }
    finishCut();
}

void wipeFromEdges(PageId page) {
    for (int16_t k = 0; k < 100; ++k) {
        copyRowToScreen(page, k);
        copyRowToScreen(page, static_cast<int16_t>(199 - k));
        wipePause();
    }
    finishCut();
}

// Next value of the sequence that is an offset of the layout or the value
// 64000 just past it; larger values are passed over without being counted.
static uint16_t nextCountedValue(uint16_t b) {
    do {
        b = nextDissolveValue(b);
    } while (b > SurfaceBytes);
    return b;
}

void dissolvePage(PageId page) {
    const uint8_t* from = offscreenPageOf(page);
    if (from == nullptr) {
        return;
    }
    uint8_t* to = platformScreen();
    const bool cut = platformPlainCuts();
    uint16_t b = 0;
    // One cycle holds 64001 counted values (0 to 64000), so 65535 steps reach every pixel; the
    // 1534 repeats just copy the same bytes again. Offset 0 comes last in the cycle because the
    // walk starts after it.
    for (uint32_t counted = 1; counted <= DissolveSteps; ++counted) {
        b = nextCountedValue(b);
        if (b < SurfaceBytes) {
            to[b] = from[b];
        }
        if (counted % DissolveStepsPerFrame == 0 && !cut) {
            waitVerticalRetrace();
        }
    }
    finishCut();
}

void dissolveRect(PageId page, int16_t left, int16_t top, int16_t right, int16_t bottom,
                  int16_t destinationX, int16_t destinationY, uint8_t skipZero) {
    const uint8_t* from = offscreenPageOf(page);
    if (from == nullptr) {
        return;
    }
    uint8_t* to = platformScreen();
    // Bounds compare as unsigned 16-bit values.
    const uint16_t minColumn = static_cast<uint16_t>(left);
    const uint16_t minRow = static_cast<uint16_t>(top);
    const uint16_t maxColumn = static_cast<uint16_t>(right);
    const uint16_t maxRow = static_cast<uint16_t>(bottom);
    const bool cut = platformPlainCuts();
    uint16_t b = 0;
    for (uint32_t counted = 1; counted <= DissolveSteps; ++counted) {
        b = nextCountedValue(b);
        const uint16_t column = static_cast<uint16_t>(b % SurfaceWidth);
        const uint16_t row = static_cast<uint16_t>(b / SurfaceWidth);
        // A negative left or top converts to a large value and matches nothing: -1 becomes 65535.
        if (b < SurfaceBytes && column >= minColumn && column <= maxColumn && row >= minRow &&
            row <= maxRow) {
            const uint8_t value = from[b];
            if (skipZero == 0 || value != 0) {
                // With left 10, top 20 and destination (100, 50), b = 6410 is column 10, row 20
                // and lands at 50 * 320 + 100 = 16100.
                const long target =
                    (static_cast<long>(destinationY) + row - minRow) * SurfaceWidth + destinationX +
                    column - minColumn;
                if (target >= 0 && target < SurfaceBytes) {
                    to[target] = value;
                }
            }
        }
        if (counted % DissolveStepsPerFrame == 0 && !cut) {
            waitVerticalRetrace();
        }
    }
    finishCut();
}
