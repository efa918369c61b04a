// Lettering for the pictures, with the game's own font: plain text at any
// whole scale, with drop shadows or outlines, gradient-filled headings and
// the mosaic lettering of the titles (every font pixel a small stone). The
// capitals with umlauts are drawn shorter, their dots a free row above them,
// so that outlines and shadows never merge dots and letter.
#pragma once

#include <cstdint>

#include "datagen/canvas.h"

// Width in pixels of the text at the scale, as drawn (the gap after the last
// glyph not counted): 6 per character, 3 per space, times the scale.
int textWidth(const char* text, int scale = 1);

// The text's pixels as a mask, at the scale; 8 x scale rows.
Mask textMask(const char* text, int scale = 1);

// Plain text with its first glyph's top-left corner at (x, y).
void drawLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour, int scale = 1);
// Text with a shadow one step (times the scale) right and down; shadow < 0: none.
void drawShadowLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour, int shadow,
                     int scale = 1);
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
