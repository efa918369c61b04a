#include "screens/colour_marks.h"

#include "gfx/pages.h"
#include "platform/platform.h"
#include "rules/stone_sheet.h"

namespace {

// The six shapes, a row of five bits per line, the leftmost bit first.
constexpr uint8_t Shapes[6][ColourMarkSize] = {
    {0b01110, 0b11111, 0b11111, 0b11111, 0b01110},  // disc
    {0b00100, 0b01110, 0b01110, 0b11111, 0b11111},  // triangle
    {0b11111, 0b10001, 0b10001, 0b10001, 0b11111},  // hollow square
    {0b00100, 0b00100, 0b11111, 0b00100, 0b00100},  // plus
    {0b10001, 0b01010, 0b00100, 0b01010, 0b10001},  // cross
    {0b00100, 0b01110, 0b11111, 0b01110, 0b00100},  // diamond
};

constexpr uint8_t MarkFill = 31;  // the brightest grey
constexpr uint8_t MarkRim = 16;   // black that is not colour 0

bool nextToShape(int colour, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (colourMarkCovers(colour, x + dx, y + dy)) return true;
        }
    }
    return false;
}

}  // namespace

bool colourMarkCovers(int colour, int x, int y) {
    if (colour < 1 || colour > 6 || x < 0 || y < 0 || x >= ColourMarkSize || y >= ColourMarkSize) {
        return false;
    }
    return (Shapes[colour - 1][y] >> (ColourMarkSize - 1 - x) & 1) != 0;
}

void markStoneColours() {
    if (!platformColourMarks()) return;
    uint8_t* sheet = surfaceOf(SheetPage);
    for (int colour = 1; colour <= 6; ++colour) {
        for (int pattern = 1; pattern <= 6; ++pattern) {
            const int left = CellSize * (colour - 1) + ColourMarkX;
            const int top = CellSize * (pattern - 1) + ColourMarkY;
            // The shape's box with a pixel of rim all round it.
            for (int y = -1; y <= ColourMarkSize; ++y) {
                for (int x = -1; x <= ColourMarkSize; ++x) {
                    uint8_t& pixel = sheet[(top + 1 + y) * SurfaceWidth + left + 1 + x];
                    if (pixel == 0) continue;
                    if (colourMarkCovers(colour, x, y)) {
                        pixel = MarkFill;
                    } else if (nextToShape(colour, x, y)) {
                        pixel = MarkRim;
                    }
                }
            }
        }
    }
}
