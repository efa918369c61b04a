/*
 * Paints the furniture of a screen onto a canvas: backdrop, panels, sunken fields, buttons, rules,
 * headings, ornaments and icons. The functions keep no state of their own and later calls cover
 * earlier ones, so a picture is built from back to front. Some are thin layers over others:
 * drawPanel lays a shadow and hands over to drawFlatPanel, and drawZoneButton shifts a zone's
 * coordinates for drawButton. Lettering goes through the text functions, and drawButton also
 * reports its rectangle and label with noteButton.
 */
#include "datagen/style.h"

#include <algorithm>

#include "datagen/palette_design.h"
#include "datagen/text_art.h"

void drawBackdropRect(Canvas& canvas, int x, int y, int w, int h, uint32_t seed) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            // Base gradient: a little lighter in the upper middle.
            const int dy = j - canvas.height / 3;
            const int dx = i - canvas.width / 2;
            const int distance = (dx * dx) / 40 + (dy * dy) / 18;
            // Levels are in sixteenths of a ramp step. The middle starts at 64; 40 pixels to its
            // side the distance is 1600 / 40 = 40, leaving 24, or one and a half steps. The cap of
            // 56 keeps the far edges at 8 before the texture is added.
            int level16 = 4 * 16 - std::min(distance, 3 * 16 + 8);
            // Cloth texture.
            const int cloth = fractalNoise(i, j, 16, 4, seed) - 128;
            level16 += cloth / 6;
            // Fine weave.
            if (((i + j) & 3) == 0) level16 -= 3;
            // Texture and weave can pull a dark edge below zero, hence the floor.
            setPixel(canvas, i, j, rampColour(NavyRamp, std::max(level16, 0), i, j));
        }
    }
}

void drawBackdrop(Canvas& canvas, uint32_t seed) {
    drawBackdropRect(canvas, 0, 0, canvas.width, canvas.height, seed);
}

void drawFlatPanel(Canvas& canvas, int x, int y, int w, int h) {
    frameRect(canvas, x, y, w, h, rampEntry(GoldRamp, 3));
    frameRect(canvas, x + 1, y + 1, w - 2, h - 2, rampEntry(GoldRamp, 8));
    // The two frames take two pixels on each side, so w and h must exceed 4 for a face to remain.
    bevelGradientBox(canvas, x + 2, y + 2, w - 4, h - 4, NavyRamp, 6, 3, 1, false);
    // Gold corner studs.
    setPixel(canvas, x + 1, y + 1, rampEntry(GoldRamp, 11));
    setPixel(canvas, x + w - 2, y + 1, rampEntry(GoldRamp, 10));
    setPixel(canvas, x + 1, y + h - 2, rampEntry(GoldRamp, 6));
    setPixel(canvas, x + w - 2, y + h - 2, rampEntry(GoldRamp, 5));
}

void drawPanel(Canvas& canvas, int x, int y, int w, int h) {
    // Soft shadow: two offset strips, darkest nearest the panel.
    for (int s = 4; s >= 1; --s) {
        const uint8_t c = rampEntry(NavyRamp, s - 1);
        fillRect(canvas, x + w, y + s, s, h, c);
        fillRect(canvas, x + s, y + h, w, s, c);
    }
    drawFlatPanel(canvas, x, y, w, h);
}

void drawDarkField(Canvas& canvas, int x, int y, int w, int h) {
    fillRect(canvas, x, y, w, 1, rampEntry(NavyRamp, 0));
    fillRect(canvas, x, y, 1, h, rampEntry(NavyRamp, 0));
    // The light edges come after the dark ones and so own the two corners they share with them.
    fillRect(canvas, x, y + h - 1, w, 1, rampEntry(NavyRamp, 8));
    fillRect(canvas, x + w - 1, y, 1, h, rampEntry(NavyRamp, 8));
    gradientV(canvas, x + 1, y + 1, w - 2, h - 2, NavyRamp, 0, 16 + 8);
}

void drawLightField(Canvas& canvas, int x, int y, int w, int h) {
    fillRect(canvas, x, y, w, 1, rampEntry(CreamRamp, 0));
    fillRect(canvas, x, y, 1, h, rampEntry(CreamRamp, 0));
    fillRect(canvas, x, y + h - 1, w, 1, rampEntry(CreamRamp, 7));
    fillRect(canvas, x + w - 1, y, 1, h, rampEntry(CreamRamp, 7));
    gradientV(canvas, x + 1, y + 1, w - 2, h - 2, CreamRamp, 4 * 16, 6 * 16);
}

void drawButton(Canvas& canvas, int x, int y, int w, int h, const char* label, int scale,
                int accent) {
    Ramp ramp = NavyRamp;
    int top = 9;
    int bottom = 5;
    switch (accent) {
        case 1:
            ramp = WineRamp;
            top = 7;
            bottom = 4;
            break;
        case 2:
            ramp = TealRamp;
            top = 5;
            bottom = 2;
            break;
        case 3:
            ramp = GoldRamp;
            top = 8;
            bottom = 4;
            break;
        default:
            break;
    }
    frameRect(canvas, x, y, w, h, rampEntry(NavyRamp, 0));
    bevelGradientBox(canvas, x + 1, y + 1, w - 2, h - 2, ramp, top, bottom, 1, false);
    const bool labelled = label != nullptr && label[0] != '\0';
    // Centres the seven rows of a capital, an odd spare pixel going above. With h = 15 and scale 1
    // the text starts at y + 4, which leaves the gloss row y + 2 free; an umlaut capital rises 2
    // rows onto it, and the gloss is left out.
    const int ty = y + (h - 7 * scale + 1) / 2;
    // A glossy upper half, on a row the label (and its umlauts' dots) leaves
    // free.
    if (!labelled || ty - textMask(label, scale).rise > y + 2) {
        for (int i = x + 2; i < x + w - 2; ++i) {
            setPixel(canvas, i, y + 2, rampEntry(ramp, top + 2));
        }
    }
    if (labelled) {
        // Large lettering one pixel narrower per letter where it would
        // otherwise come within two pixels of the rim.
        const int squeeze = scale > 1 && textWidth(label, scale) > w - 8 ? 1 : 0;
        const int tw = textWidth(label, scale, squeeze);
        const int tx = x + (w - tw + 1) / 2;
        const uint8_t shadow = rampEntry(ramp, 0);
        const uint8_t face = accent == 3 ? rampEntry(NavyRamp, 1) : rampEntry(CreamRamp, 7);
        if (accent == 3) {
            drawShadowLabel(canvas, label, tx, ty, face, rampEntry(GoldRamp, 10), scale, squeeze);
        } else {
            drawShadowLabel(canvas, label, tx, ty, face, shadow, scale, squeeze);
        }
    }
    // Must directly follow the label's drawing, because noteButton copies the text box from the
    // newest label in the log. It reads the first character, so a null label is passed on as an
    // empty string.
    noteButton(labelled ? label : "", x, y, w, h);
}

void drawZoneButton(Canvas& canvas, const Zone& zone, int originX, int originY, const char* label,
                    int scale, int accent) {
    drawButton(canvas, zone.left - originX, zone.top - originY, zone.width(), zone.height(), label,
               scale, accent);
}

void drawGoldRule(Canvas& canvas, int x, int y, int w) {
    for (int i = 0; i < w; ++i) {
        const int edge = std::min(i, w - 1 - i);
        // The rule brightens one level every three pixels from either end and reaches level 10 at
        // 24 pixels in, so one shorter than 49 pixels stays dimmer.
        const int level = std::min(10, 2 + edge / 3);
        setPixel(canvas, x + i, y, rampEntry(GoldRamp, level));
        setPixel(canvas, x + i, y + 1, rampEntry(GoldRamp, std::max(0, level - 5)));
    }
}

void drawGoldHeading(Canvas& canvas, const char* text, int cx, int y, int scale) {
    drawHeading(canvas, text, cx, y, scale, GoldRamp, 10, 4, rampEntry(GoldRamp, 0), Black, true);
}

void drawGem(Canvas& canvas, int cx, int cy, int r) {
    for (int j = -r; j <= r; ++j) {
        for (int i = -r; i <= r; ++i) {
            const int d = std::abs(i) + std::abs(j);
            if (d > r) continue;
            int level = d == r ? 2 : (i + j < 0 ? 10 : 6);
            // The glint sits at distance 2 from the centre, which for r = 2 would be on the dark
            // rim.
            if (i == -1 && j == -1 && r > 2) level = 11;
            setPixel(canvas, cx + i, cy + j, rampEntry(GoldRamp, level));
        }
    }
}

void drawArrow(Canvas& canvas, int cx, int cy, int r, int direction, uint8_t fill,
               uint8_t outline) {
    std::vector<Point> p;
    const double c = cx + 0.5;
    const double d = cy + 0.5;
    switch (direction) {
        case 0:
            // The tip lies r from the centre and the base 0.7 r behind it: r = 10 gives 17 pixels
            // of length and 20 of width.
            p = {{c, d - r}, {c + r, d + r * 0.7}, {c - r, d + r * 0.7}};
            break;
        case 1:
            p = {{c + r, d}, {c - r * 0.7, d + r}, {c - r * 0.7, d - r}};
            break;
        case 2:
            p = {{c, d + r}, {c - r, d - r * 0.7}, {c + r, d - r * 0.7}};
            break;
        default:
            p = {{c - r, d}, {c + r * 0.7, d - r}, {c + r * 0.7, d + r}};
            break;
    }
    // The scratch canvas has the target's size, so the mask shares its coordinates and is painted
    // at (0, 0).
    Canvas scratch = makeCanvas(canvas.width, canvas.height, 0);
    fillPolygon(scratch, p, 1);
    const Mask mask = maskFromCanvas(scratch);
    // Outline first, so that the fill has the last word on the arrow's own pixels.
    outlineMask(canvas, mask, 0, 0, outline);
    paintMask(canvas, mask, 0, 0, fill);
}

void drawMouseIcon(Canvas& canvas, int x, int y, int litButton) {
    // 9 x 13 body with two buttons on top.
    const uint8_t body = rampEntry(GreyRamp, 12);
    const uint8_t edge = rampEntry(GreyRamp, 3);
    fillRoundedRect(canvas, x, y, 9, 13, 3, edge);
    fillRoundedRect(canvas, x + 1, y + 1, 7, 11, 2, body);
    // The divider and the line below it split the top into two buttons; the lit patches keep clear
    // of both.
    fillRect(canvas, x + 4, y + 1, 1, 5, edge);
    fillRect(canvas, x + 1, y + 5, 7, 1, edge);
    if (litButton == 0) fillRect(canvas, x + 2, y + 2, 2, 3, rampEntry(FireRamp, 3));
    if (litButton == 1) fillRect(canvas, x + 5, y + 2, 2, 3, rampEntry(FireRamp, 3));
    setPixel(canvas, x + 2, y + 7, rampEntry(GreyRamp, 15));
}
