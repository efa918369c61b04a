// Raw pictures: the file's bytes become the page image, as far as they go.
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    beginLoaderInput("BOX1.PIC", data, size);
    loadRawPicture(1, "BOX1.PIC");
    loadRawPicture(5, "BOX1.PIC");
    // No off-screen page: the file is opened and nothing is read.
    loadRawPicture(0, "BOX1.PIC");
    loadRawPicture(6, "BOX1.PIC");
    // What the game does with such a picture: show it, or a part of it.
    showPage(1);
    blitRectTransparent(5, 0, 0, 320, 80, 0, 0, 60);
    return 0;
}
