// The display for the browser backend: the 320 x 200 screen and the
// palette, drawn on the page's canvas when the game shows it (the rows that
// changed); the text screen's lines shown on the page in place of the
// canvas.
#include <cstring>
#include <string>

#include "platform/codepage/cp437.h"
#include "platform/display/standard_palette.h"
#include "platform/web/web_backend.h"

namespace {

uint8_t Screen[ScreenBytes];
uint8_t DrawnScreen[ScreenBytes];
uint8_t Palette[768];  // 6-bit components, as the game set them
bool PaletteChanged = false;
bool Graphics = false;

bool rowChanged(int row) {
    const size_t at = static_cast<size_t>(row) * ScreenWidth;
    return std::memcmp(Screen + at, DrawnScreen + at, ScreenWidth) != 0;
}

// Draws the rows that changed since the last draw; all of them after a new
// palette.
void draw(bool whole) {
    int top = 0;
    int bottom = ScreenHeight;
    if (!whole) {
        while (top < bottom && !rowChanged(top)) ++top;
        while (bottom > top && !rowChanged(bottom - 1)) --bottom;
    }
    if (top < bottom) steine_page_draw(Screen, Palette, top, bottom);
    std::memcpy(DrawnScreen, Screen, ScreenBytes);
    PaletteChanged = false;
}

}  // namespace

bool platformShowPending() {
    return Graphics && (PaletteChanged || std::memcmp(Screen, DrawnScreen, ScreenBytes) != 0);
}

void platformShow() {
    if (Graphics) draw(PaletteChanged);
}

void platformSetVideoMode(int mode) {
    Graphics = mode == VideoModeGraphics;
    steine_page_text_mode(Graphics ? 0 : 1);
    if (!Graphics) return;
    // The screen starts all colour 0, with the mode's standard palette.
    std::memset(Screen, 0, ScreenBytes);
    standardVgaPalette(Palette);
    draw(true);
}

uint8_t* platformScreen() {
    return Screen;
}

void platformSetPalette(const uint8_t* rgb, int count) {
    // Entry 255 is never set: it keeps the mode's black.
    if (count > 255) count = 255;
    if (count <= 0) return;
    const size_t bytes = 3 * static_cast<size_t>(count);
    if (std::memcmp(Palette, rgb, bytes) == 0) return;
    std::memcpy(Palette, rgb, bytes);
    PaletteChanged = true;
}

void platformShowPointer(bool visible) {
    steine_page_show_pointer(visible ? 1 : 0);
}

void platformPrintText(const char* text) {
    const std::string line = cp437ToUtf8(text);
    steine_page_print(line.c_str());
}
