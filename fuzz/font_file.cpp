// The font file, then text and numbers drawn with it. The input is the font
// file; what follows its 2048 bytes picks the text and where it is drawn,
// edges of the surfaces included.
#include <cstring>

#include "gfx/pages.h"
#include "support.h"
#include "text/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    beginLoaderInput("Z88.FNT", data, size);
    std::memset(FontTable, 0, sizeof FontTable);
    loadFont("Z88.FNT");

    // The tail: two bytes of x, two of y, one colour, one background, then
    // the text (at most 80 bytes).
    const uint8_t* tail = size > FontBytes ? data + FontBytes : nullptr;
    const size_t tailSize = tail != nullptr ? size - FontBytes : 0;
    int16_t x = -1;
    int16_t y = 96;
    uint8_t colour = 31;
    int16_t background = Transparent;
    char text[81] =
        "Aktuelles Spiel beenden und zur\x81"
        "ck ?";
    if (tailSize >= 6) {
        x = static_cast<int16_t>(tail[0] | (tail[1] << 8));
        y = static_cast<int16_t>(tail[2] | (tail[3] << 8));
        colour = tail[4];
        background = tail[5] < 128 ? static_cast<int16_t>(tail[5]) : Transparent;
        const size_t length = tailSize - 6 < 80 ? tailSize - 6 : 80;
        std::memcpy(text, tail + 6, length);
        text[length] = '\0';
    }
    uint32_t value = 0;
    for (size_t i = 0; i < 4 && i < tailSize; ++i) value = value << 8 | tail[i];

    drawText(5, text, x, y, colour, background);
    drawText(0, text, -1, 192, colour, 0);
    drawText(3, text, 310, 196, colour, background);
    drawNumber(5, value, x, y, colour, background);
    drawNumber(1, 4294967295u, 300, 195, colour, 0);
    drawNumberRight(5, value, x, y, colour, background);
    drawNumberRight(2, value, 3, 0, colour, 0);
    typeText(text, x, y, colour, background);
    typeText(text, -1, 193, colour, 0);
    return 0;
}
