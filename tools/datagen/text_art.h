// Lettering for the pictures, with the game's own font: plain text at any
// whole scale, with drop shadows or outlines, gradient-filled headings and
// the mosaic lettering of the titles (every font pixel a small stone). The
// capitals with umlauts stand at the full height of the other capitals,
// their dots a free row above them, so that they read as capitals and
// outlines and shadows never merge dots and letter; a text holding one rises
// above the point it is drawn at (Mask::rise).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/canvas.h"

// A label as it was drawn: its text, the first and last column and row its
// glyphs cover on the canvas it was drawn on, and the least WCAG contrast
// of its colour to the pixels that lay there before (its outline's colour,
// for an outlined label).
struct DrawnLabel {
    std::string text;
    int left, top, right, bottom;
    uint8_t colour;
    double leastContrast;
    // The size of the canvas it was drawn on (a part drawn apart and then
    // copied into a picture has its own).
    int canvasWidth, canvasHeight;
};

// While a LabelLog is open, every plain, shadowed and outlined label drawn
// is noted in it, for the checks of the pictures. Headings and mosaic
// lettering carry their own outline and are not noted. Logs do not nest.
// A button as drawn, with the box of its label's glyphs (empty: no label).
struct DrawnButton {
    std::string label;
    int x, y, w, h;
    int left, top, right, bottom;
};

struct LabelLog {
    LabelLog();
    ~LabelLog();
    LabelLog(const LabelLog&) = delete;
    LabelLog& operator=(const LabelLog&) = delete;
    std::vector<DrawnLabel> labels;
    std::vector<DrawnButton> buttons;
};

// Notes a button in the open log, its label the last label drawn.
void noteButton(const char* label, int x, int y, int w, int h);

// The WCAG contrast ratio (1..21) of two entries of the shared palette.
double paletteContrast(uint8_t a, uint8_t b);

// Width in pixels of the text at the scale, as drawn (the gap after the last
// glyph not counted): 6 per character, 3 per space, times the scale; each
// character `squeeze` pixels narrower (condensed lettering for tight
// buttons).
int textWidth(const char* text, int scale = 1, int squeeze = 0);

// The text's pixels as a mask, at the scale; 8 x scale rows, and the rise
// of the umlauts' dots above them when the text holds a capital umlaut.
Mask textMask(const char* text, int scale = 1, int squeeze = 0);

// Plain text with its first glyph's top-left corner at (x, y).
void drawLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour, int scale = 1);
// Text with a shadow one step (times the scale) right and down; shadow < 0: none.
void drawShadowLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour, int shadow,
                     int scale = 1, int squeeze = 0);
// Centred on the column cx.
void drawCentredLabel(Canvas& canvas, const char* text, int cx, int y, uint8_t colour, int shadow,
                      int scale = 1);
// Text with a one-pixel outline all round, and optionally a shadow below it.
void drawOutlinedLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour,
                       uint8_t outline, int scale = 1);

// A heading: the letters filled with a vertical gradient over the ramp, a dark
// outline and a drop shadow. Centred on cx when `centred`.
void drawHeading(Canvas& canvas, const char* text, int x, int y, int scale, Ramp ramp, int levelTop,
                 int levelBottom, uint8_t outline, uint8_t shadow, bool centred);

// A heading whose letters run through the six stone colours, centred on cx.
void drawColourHeading(Canvas& canvas, const char* text, int cx, int y, int scale);

// Mosaic lettering: each font pixel becomes a bevelled tile of `tile` pixels
// (with a one-pixel joint), coloured by the ramp chosen for each letter.
// Returns the width drawn.
int drawMosaicText(Canvas& canvas, const char* text, int x, int y, int tile,
                   const Ramp* letterRamps, int rampCount, uint8_t joint);
int mosaicTextWidth(const char* text, int tile);
