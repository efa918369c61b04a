/*
 * Keeps the colours of the current pictures apart from the working copy that is darkened, and
 * sends either to the display. Because a fade changes only the copy, applyPalette can bring the
 * full colours back afterwards.
 */
#include "gfx/palette.h"

#include <cstring>

#include "gfx/pages.h"
#include "platform/platform.h"

Palette LoadedPalette{};
Palette WorkPalette{};

static void sendToDisplay(const Palette& palette) {
    platformSetPalette(palette.rgb, PaletteSentEntries);
}

void loadPaletteFile(const char* name) {
    platformReadFile(name, 0, LoadedPalette.rgb, sizeof LoadedPalette.rgb);
}

void applyPalette() {
    sendToDisplay(LoadedPalette);
}

void setBlackPalette() {
    std::memset(WorkPalette.rgb, 0, sizeof WorkPalette.rgb);
    sendToDisplay(WorkPalette);
}

void fadeOutPalette() {
    WorkPalette = LoadedPalette;
    uint8_t brightest = 0;
    for (uint8_t component : WorkPalette.rgb) {
        if (component > brightest) {
            brightest = component;
        }
    }
    // Components stop at zero, so dim ones turn black sooner: after 20 frames a 20 is gone while a
    // 63 still stands at 43. An all-black palette takes no frames.
    for (int step = 0; step < brightest; ++step) {
        for (uint8_t& component : WorkPalette.rgb) {
            if (component > 0) {
                --component;
            }
        }
        sendToDisplay(WorkPalette);
        waitVerticalRetrace();
    }
}

void resetPalettes() {
    std::memset(LoadedPalette.rgb, 0, sizeof LoadedPalette.rgb);
    std::memset(WorkPalette.rgb, 0, sizeof WorkPalette.rgb);
}
