// An indexed drawing canvas and the small shape routines the pictures are
// drawn with: rectangles, gradients over a colour ramp, bevelled boxes,
// circles, rounded rectangles, polygons, lines and deterministic noise.
//
// Every routine clips to the canvas. Colours are palette indices; shaded
// routines take a Ramp (a run of palette entries from dark to light) and
// levels in sixteenths of a ramp step, which an ordered dither turns into
// whole entries, so gradients look smooth with few colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row by row, one palette index each
};

// A run of palette entries, darkest first.
struct Ramp {
    uint8_t first;
    uint8_t count;
};

struct Point {
    double x;
    double y;
};

Canvas makeCanvas(int width, int height, uint8_t colour = 0);

bool insideCanvas(const Canvas& canvas, int x, int y);
void setPixel(Canvas& canvas, int x, int y, uint8_t colour);
uint8_t pixelAt(const Canvas& canvas, int x, int y);  // 0 outside

// ---- colour ramps ------------------------------------------------------------

// Palette entry for a ramp level given in sixteenths of a step, dithered
// by the pixel's position with a 4 x 4 ordered pattern. Clamped to the ramp.
uint8_t rampColour(Ramp ramp, int level16, int x, int y);
// Entry `level` of the ramp, clamped.
uint8_t rampEntry(Ramp ramp, int level);

// ---- noise -------------------------------------------------------------------

// A well-mixed 32-bit hash of a lattice point and a seed.
uint32_t hashPoint(int x, int y, uint32_t seed);
// Smooth value noise 0..255: lattice values every `cell` pixels, blended
// with a smoothstep.
int valueNoise(int x, int y, int cell, uint32_t seed);
// Several octaves of value noise summed, 0..255.
int fractalNoise(int x, int y, int cell, int octaves, uint32_t seed);

// ---- deterministic trigonometry -----------------------------------------------

// Sine and cosine by a fixed polynomial, so that results never depend on the
// machine's maths library.
double sineOf(double radians);
double cosineOf(double radians);
constexpr double Pi = 3.14159265358979323846;
// Angle of the vector (dx, dy) in radians, 0..2 pi, clockwise from straight up
// (y grows downwards), by a fixed polynomial.
double angleOf(double dx, double dy);

// ---- shapes --------------------------------------------------------------------

void fillRect(Canvas& canvas, int x, int y, int w, int h, uint8_t colour);
void frameRect(Canvas& canvas, int x, int y, int w, int h, uint8_t colour);
// Vertical gradient from levelTop16 (top row) to levelBottom16 (bottom row).
void gradientV(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int levelTop16,
               int levelBottom16);
// Horizontal gradient from the left column to the right column.
void gradientH(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int levelLeft16,
               int levelRight16);

// A box with a light top-left and a dark bottom-right rim of `rim` pixels
// around a face of level `face`; sunken boxes swap the lights.
void bevelBox(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int face, int rim,
              bool sunken);
// A bevelled box whose face is a vertical gradient.
void bevelGradientBox(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int faceTop,
                      int faceBottom, int rim, bool sunken);

// Disc centred at (cx, cy) with radius r (pixel centres within r).
void fillCircle(Canvas& canvas, double cx, double cy, double r, uint8_t colour);
// Ring between radii r1 < r2.
void fillRing(Canvas& canvas, double cx, double cy, double r1, double r2, uint8_t colour);
// Shaded sphere-like disc: lighter towards the upper left.
void shadedDisc(Canvas& canvas, double cx, double cy, double r, Ramp ramp, int darkLevel,
                int lightLevel);
void fillRoundedRect(Canvas& canvas, int x, int y, int w, int h, int radius, uint8_t colour);
bool insideRoundedRect(int px, int py, int x, int y, int w, int h, int radius);
// Polygon by the even-odd rule, sampled at pixel centres.
void fillPolygon(Canvas& canvas, const std::vector<Point>& points, uint8_t colour);
// Regular star or polygon: `points` tips at radius r1 alternating with r2
// (r2 = r1 gives a regular polygon of 2 x points corners), first tip at
// angle `rotation` (0 = up).
std::vector<Point> starPoints(double cx, double cy, double r1, double r2, int points,
                              double rotation);
void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour);
// A line of the given thickness (a row of discs along it).
void thickLine(Canvas& canvas, double x0, double y0, double x1, double y1, double thickness,
               uint8_t colour);

// ---- masks and relief ----------------------------------------------------------

// A one-bit picture of a shape, for relief effects.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;
    // Rows of the mask above the point it is drawn at (the dots of capital
    // umlauts, above the line of the capitals).
    int rise = 0;
};
Mask makeMask(int width, int height);
bool maskAt(const Mask& mask, int x, int y);  // false outside
// Marks the pixels that the canvas routine would paint: draw with colour 1
// into a scratch canvas and keep the non-zero pixels.
Mask maskFromCanvas(const Canvas& scratch);

// Paints the mask at (x, y) as a raised (or, with `engraved`, sunken) relief:
// face in `face`, the rim towards the light in `light`, the far rim in `dark`.
void reliefMask(Canvas& canvas, const Mask& mask, int x, int y, uint8_t face, uint8_t light,
                uint8_t dark, bool engraved);
// Paints every mask pixel at (x, y) in one colour.
void paintMask(Canvas& canvas, const Mask& mask, int x, int y, uint8_t colour);
// Paints the pixels next to the mask (8 neighbours) that are not in it.
void outlineMask(Canvas& canvas, const Mask& mask, int x, int y, uint8_t colour);
// Darkens by painting a soft drop shadow: the mask shifted by (dx, dy).
void shadowMask(Canvas& canvas, const Mask& mask, int x, int y, int dx, int dy, uint8_t colour);

// ---- copies --------------------------------------------------------------------

void blitCanvas(Canvas& dest, const Canvas& source, int sx, int sy, int w, int h, int dx, int dy);
void blitCanvasTransparent(Canvas& dest, const Canvas& source, int sx, int sy, int w, int h, int dx,
                           int dy);
// Scales a region of the source to a w x h rectangle of the destination
// (nearest pixel), optionally skipping colour 0.
void blitScaled(Canvas& dest, const Canvas& source, int sx, int sy, int sw, int sh, int dx, int dy,
                int dw, int dh, bool transparent);
// Replaces colour `from` by `to` within a rectangle.
void replaceColour(Canvas& canvas, int x, int y, int w, int h, uint8_t from, uint8_t to);
