// The palette file: 768 bytes taken as they stand, then sent, blacked out
// and faded, whatever the components hold.
#include "gfx/palette.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    beginLoaderInput("KLVPAL1.PAL", data, size);
    resetPalettes();
    loadPaletteFile("KLVPAL1.PAL");
    applyPalette();
    setBlackPalette();
    fadeOutPalette();
    applyPalette();
    return 0;
}
