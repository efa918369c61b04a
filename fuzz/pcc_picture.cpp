// PCC cut-outs: the header's rectangle sets the cut-out values, the packed
// data is read into a page and unpacked into a rectangle, which is then
// copied onto the screen as the dialogs do.
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "support.h"

static int16_t word(const uint8_t* data, size_t size, size_t at) {
    if (at + 1 >= size) return 0;
    return static_cast<int16_t>(data[at] | (data[at + 1] << 8));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    beginLoaderInput("BO1.PCC", data, size);

    // The usual sequence of a dialog box.
    fillPage(0, 4);
    loadPccPicture(5, "BO1.PCC");
    decodePccToRect(5, 4, PccPixelCount, PccWidth, 0, 0);
    blitRectTransparent(4, 0, 0, PccWidth, PccHeight, 0, 80, 40);

    // The same data unpacked anywhere, the screen included: the header's
    // first four bytes (which the loader does not use) give the corner.
    const int16_t x = word(data, size, 0);
    const int16_t y = word(data, size, 2);
    decodePccToRect(5, 0, PccPixelCount, PccWidth, x, y);
    decodePccToRect(5, 3, PccPixelCount, static_cast<int16_t>(PccWidth & 0x1FF),
                    static_cast<int16_t>(x % 400), static_cast<int16_t>(y % 250));
    blitRect(3, x, y, PccWidth, PccHeight, 1, y, x);

    // A page that is not off-screen takes nothing.
    loadPccPicture(0, "BO1.PCC");
    return 0;
}
