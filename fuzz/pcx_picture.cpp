// Full-screen PCX pictures: the header skipped, the packed data read into
// the scratch page and unpacked onto a page or the screen, the palette
// narrowed into LoadedPalette.
#include <cstring>

#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    beginLoaderInput("TAV7.PCX", data, size);
    // As the screens load them: into a page with the palette, onto the
    // screen, and with a flag that leaves the palette alone.
    loadPcxPicture(5, 3, "TAV7.PCX", 1);
    applyPalette();
    loadPcxPicture(5, 0, "TAV7.PCX", 0);
    loadPcxPicture(4, 1, "TAV7.PCX", 2);
    // A scratch that is no off-screen page reads nothing.
    loadPcxPicture(0, 2, "TAV7.PCX", 1);
    return 0;
}
