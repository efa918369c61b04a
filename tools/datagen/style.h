// The visual style shared by every screen: a deep blue velvet backdrop,
// bevelled panels framed in gold, raised buttons, sunken fields for the
// figures the program draws, and gold headings.
#pragma once

#include <cstdint>

#include "datagen/canvas.h"
#include "input/zone.h"

// Full-canvas backdrop: a dark blue gradient with a soft cloth texture and
// darkened edges.
void drawBackdrop(Canvas& canvas, uint32_t seed);
// Backdrop restricted to a rectangle.
void drawBackdropRect(Canvas& canvas, int x, int y, int w, int h, uint32_t seed);

// A raised panel with a gold frame and a drop shadow.
void drawPanel(Canvas& canvas, int x, int y, int w, int h);
// A panel without the shadow (for shapes that must stay inside their box).
void drawFlatPanel(Canvas& canvas, int x, int y, int w, int h);

// A sunken dark field, where the program draws light text and figures.
void drawDarkField(Canvas& canvas, int x, int y, int w, int h);
// A sunken light field, where the program draws dark text and figures.
void drawLightField(Canvas& canvas, int x, int y, int w, int h);

// A raised button that fills the rectangle, with a centred label (scale 1 or
// 2). `accent` picks the face: 0 blue, 1 wine red, 2 teal, 3 gold.
void drawButton(Canvas& canvas, int x, int y, int w, int h, const char* label, int scale,
                int accent);

// A button covering a click zone of the game, the zone's coordinates taken
// relative to (originX, originY), where the picture is shown on the screen.
void drawZoneButton(Canvas& canvas, const Zone& zone, int originX, int originY, const char* label,
                    int scale, int accent);

// A gold rule with fading ends.
void drawGoldRule(Canvas& canvas, int x, int y, int w);
// Heading in gold lettering, centred on cx.
void drawGoldHeading(Canvas& canvas, const char* text, int cx, int y, int scale);
// Small ornament: a gold diamond.
void drawGem(Canvas& canvas, int cx, int cy, int r);
// Pointing triangle (direction 0 up, 1 right, 2 down, 3 left) in gold.
void drawArrow(Canvas& canvas, int cx, int cy, int r, int direction, uint8_t fill, uint8_t outline);
// A small mouse icon: the button that is meant is lit (0 left, 1 right, -1 none).
void drawMouseIcon(Canvas& canvas, int x, int y, int litButton);
