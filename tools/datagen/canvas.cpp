/*
 * Draws pictures of one-byte colour indices in memory, from single pixels up to shapes, shaded
 * boxes, text-like masks and copies between canvases. The drawing routines end in setPixel or
 * fillRect, and both clip to the canvas, so a shape may hang over an edge. Shading goes through
 * rampColour, which takes a level in sixteenths of a ramp step and dithers between neighbouring
 * entries. Noise depends on nothing but position, cell size, octaves and seed, so the same
 * arguments give the same texture. Masks hold a shape without colour, which the relief, outline
 * and shadow routines then paint.
 */
#include "datagen/canvas.h"

#include <algorithm>
#include <cmath>

// Pixels lie row after row, so (x, y) is at y * width + x. The cast makes the product a size_t
// before it is multiplied.
Canvas makeCanvas(int width, int height, uint8_t colour) {
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.assign(static_cast<size_t>(width) * height, colour);
    return canvas;
}

bool insideCanvas(const Canvas& canvas, int x, int y) {
    return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
}

// Writes outside the canvas are dropped without notice; the shape routines rely on this instead of
// clipping themselves.
void setPixel(Canvas& canvas, int x, int y, uint8_t colour) {
    if (insideCanvas(canvas, x, y)) {
        canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = colour;
    }
}

uint8_t pixelAt(const Canvas& canvas, int x, int y) {
    if (!insideCanvas(canvas, x, y)) {
        // Outside reads as 0, the same index that the transparent copies skip.
        return 0;
    }
    return canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
}

// ---- colour ramps ------------------------------------------------------------

namespace {
// 4 x 4 ordered dither thresholds 0..15.
constexpr int Bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
}  // namespace

// Clamping lets callers ask for levels such as face - 5 without checking the ramp's length. The
// ramp needs at least one entry, or the clamp bounds would cross.
uint8_t rampEntry(Ramp ramp, int level) {
    level = std::clamp(level, 0, ramp.count - 1);
    return static_cast<uint8_t>(ramp.first + level);
}

// The low four bits decide how many pixels of each 4 x 4 block take the next level. For level16 =
// 40 the level is 2 and the fraction 8; eight of the sixteen thresholds lie below 8, so half the
// pixels get level 3.
uint8_t rampColour(Ramp ramp, int level16, int x, int y) {
    // The shift rounds down for negative levels too: -5 splits into level -1 and fraction 11, and
    // rampEntry brings either outcome to 0.
    int level = level16 >> 4;
    const int fraction = level16 & 15;
    if (fraction > Bayer4[y & 3][x & 3]) {
        level += 1;
    }
    return rampEntry(ramp, level);
}

// ---- noise -------------------------------------------------------------------

uint32_t hashPoint(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates hash as well as positive ones.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    // The shifts carry high bits down into the low ones, which matters because callers keep just
    // the lowest bits, such as & 255 in valueNoise.
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Blends hashed values at the four corners of the surrounding lattice cell. The result stays in
// 0..255, and cell must be positive.
int valueNoise(int x, int y, int cell, uint32_t seed) {
    // Plain division rounds towards zero, which would merge the cells on either side of 0. With
    // cell 8, x = -1 gives (-1 - 7) / 8 = -1, leaving an offset of 7 within the cell.
    const int cx = x >= 0 ? x / cell : (x - cell + 1) / cell;
    const int cy = y >= 0 ? y / cell : (y - cell + 1) / cell;
    const int fx = ((x - cx * cell) << 8) / cell;  // 0..255
    const int fy = ((y - cy * cell) << 8) / cell;
    auto corner = [&](int ix, int iy) { return static_cast<int>(hashPoint(ix, iy, seed) & 255); };
    // smoothstep in fixed point: 3t^2 - 2t^3 with t in 0..256
    auto smooth = [](int t) { return (t * t * (768 - 2 * t)) >> 16; };
    // Smoothing flattens the slope at the cell borders, so the lattice shows no creases. For x =
    // 13 and cell 8, fx is 5 * 256 / 8 = 160 and sx becomes 175.
    const int sx = smooth(fx);
    const int sy = smooth(fy);
    const int top = corner(cx, cy) * (256 - sx) + corner(cx + 1, cy) * sx;
    const int bottom = corner(cx, cy + 1) * (256 - sx) + corner(cx + 1, cy + 1) * sx;
    return ((top >> 8) * (256 - sy) + (bottom >> 8) * sy) >> 8;
}

// Adds layers of noise, each with half the cell and half the weight of the one before, then
// divides by the total weight to stay in 0..255. Layers stop once the cell falls below 1: from
// cell 8, five octaves yield only four, at 8, 4, 2 and 1.
int fractalNoise(int x, int y, int cell, int octaves, uint32_t seed) {
    int sum = 0;
    int weight = 0;
    int amplitude = 256;
    for (int o = 0; o < octaves && cell >= 1; ++o) {
        // Each octave gets its own seed, so the layers do not repeat the same lattice values.
        sum += valueNoise(x, y, cell, seed + static_cast<uint32_t>(o) * 7919u) * amplitude;
        weight += amplitude;
        amplitude /= 2;
        cell /= 2;
    }
    return weight > 0 ? sum / weight : 0;
}

// ---- deterministic trigonometry -----------------------------------------------

double sineOf(double radians) {
    // Reduce to -pi..pi, then to -pi/2..pi/2, then a Taylor polynomial to x^13.
    const double twoPi = 2.0 * Pi;
    // The cast cuts towards zero, so x keeps the sign of radians and lies within one full turn;
    // the next two lines bring it into -pi..pi.
    double x = radians - twoPi * static_cast<double>(static_cast<long long>(radians / twoPi));
    if (x > Pi) x -= twoPi;
    if (x < -Pi) x += twoPi;
    // sin(pi - x) equals sin(x), so 2.0 folds to about 1.14. The short series is accurate only
    // near zero.
    if (x > Pi / 2) x = Pi - x;
    if (x < -Pi / 2) x = -Pi - x;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 6; ++n) {
        // Each term comes from the last: n = 1 divides by 2 * 3 for the cubic term, n = 6 by 12 *
        // 13 for x^13.
        term *= -x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double cosineOf(double radians) {
    return sineOf(radians + Pi / 2);
}

namespace {
// Arc tangent of t in 0..1 by a polynomial accurate to about 1e-5.
double arcTangentUnit(double t) {
    // The fit holds only for 0..1, which angleOf ensures by dividing the smaller side by the
    // larger.
    const double t2 = t * t;
    return t *
           (0.9998660 + t2 * (-0.3302995 + t2 * (0.1801410 + t2 * (-0.0851330 + t2 * 0.0208351))));
}
}  // namespace

double angleOf(double dx, double dy) {
    // Clockwise from up: up is (0, -1), right is (1, 0).
    const double ux = dx;
    // Canvas y grows downwards, so it is negated to make up positive.
    const double uy = -dy;
    const double ax = ux < 0 ? -ux : ux;
    const double ay = uy < 0 ? -uy : uy;
    // Without this, a zero vector would divide 0 by 0 below.
    if (ax == 0 && ay == 0) return 0;
    // Angle from the up axis towards the right within the first quadrant.
    double a = ax <= ay ? arcTangentUnit(ax / ay) : Pi / 2 - arcTangentUnit(ay / ax);
    // The first-quadrant angle is mirrored into the real quadrant. For (1, 1), right and down, a
    // is pi / 4 and the result 3 pi / 4; for (-1, 0) it is 3 pi / 2.
    if (ux >= 0 && uy >= 0) return a;
    if (ux >= 0) return Pi - a;
    if (uy < 0) return Pi + a;
    return 2 * Pi - a;
}

// ---- shapes --------------------------------------------------------------------

void fillRect(Canvas& canvas, int x, int y, int w, int h, uint8_t colour) {
    // The loop bounds do the clipping, so pixels are written directly without setPixel. A zero or
    // negative size leaves the loops empty.
    for (int j = std::max(0, y); j < std::min(canvas.height, y + h); ++j) {
        for (int i = std::max(0, x); i < std::min(canvas.width, x + w); ++i) {
            canvas.pixels[static_cast<size_t>(j) * canvas.width + i] = colour;
        }
    }
}

void frameRect(Canvas& canvas, int x, int y, int w, int h, uint8_t colour) {
    fillRect(canvas, x, y, w, 1, colour);
    fillRect(canvas, x, y + h - 1, w, 1, colour);
    fillRect(canvas, x, y, 1, h, colour);
    fillRect(canvas, x + w - 1, y, 1, h, colour);
}

void gradientV(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int levelTop16,
               int levelBottom16) {
    // Dividing by h - 1 puts the exact end levels on the first and last rows; a single row takes
    // the top level, avoiding a division by zero.
    for (int j = 0; j < h; ++j) {
        const int level =
            h > 1 ? levelTop16 + (levelBottom16 - levelTop16) * j / (h - 1) : levelTop16;
        for (int i = 0; i < w; ++i) {
            setPixel(canvas, x + i, y + j, rampColour(ramp, level, x + i, y + j));
        }
    }
}

void gradientH(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int levelLeft16,
               int levelRight16) {
    for (int i = 0; i < w; ++i) {
        // Levels are in sixteenths. From 96 to 48 over 20 columns, column 10 gets 96 - 25 = 71,
        // which is level 4 with a dither fraction of 7.
        const int level =
            w > 1 ? levelLeft16 + (levelRight16 - levelLeft16) * i / (w - 1) : levelLeft16;
        for (int j = 0; j < h; ++j) {
            setPixel(canvas, x + i, y + j, rampColour(ramp, level, x + i, y + j));
        }
    }
}

void bevelGradientBox(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int faceTop,
                      int faceBottom, int rim, bool sunken) {
    gradientV(canvas, x, y, w, h, ramp, faceTop * 16, faceBottom * 16);
    const int face = (faceTop + faceBottom) / 2;
    // Raised boxes are lit at the top and left, sunken ones at the bottom and right. A raised face
    // of 6 gives edges 11 and 9 on the lit side, 3 and 1 on the dark side, before clamping to the
    // ramp.
    const uint8_t light = rampEntry(ramp, sunken ? face - 3 : face + 3);
    const uint8_t lighter = rampEntry(ramp, sunken ? face - 4 : face + 5);
    const uint8_t dark = rampEntry(ramp, sunken ? face + 3 : face - 3);
    const uint8_t darker = rampEntry(ramp, sunken ? face + 5 : face - 5);
    for (int r = 0; r < rim; ++r) {
        const uint8_t l = r == 0 ? lighter : light;
        const uint8_t d = r == 0 ? darker : dark;
        fillRect(canvas, x + r, y + r, w - 2 * r, 1, l);          // top
        fillRect(canvas, x + r, y + r, 1, h - 2 * r, l);          // left
        fillRect(canvas, x + r, y + h - 1 - r, w - 2 * r, 1, d);  // bottom
        fillRect(canvas, x + w - 1 - r, y + r, 1, h - 2 * r, d);  // right
        // The two corners where light meets dark take the face colour. This has to follow the four
        // edges, which overwrite each other there.
        setPixel(canvas, x + w - 1 - r, y + r, rampEntry(ramp, face));
        setPixel(canvas, x + r, y + h - 1 - r, rampEntry(ramp, face));
    }
}

void bevelBox(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, int face, int rim,
              bool sunken) {
    // Equal levels at both ends are whole multiples of 16, so the face comes out flat, with no
    // dither.
    bevelGradientBox(canvas, x, y, w, h, ramp, face, face, rim, sunken);
}

void fillCircle(Canvas& canvas, double cx, double cy, double r, uint8_t colour) {
    const int x0 = static_cast<int>(std::floor(cx - r - 1));
    const int x1 = static_cast<int>(std::ceil(cx + r + 1));
    const int y0 = static_cast<int>(std::floor(cy - r - 1));
    const int y1 = static_cast<int>(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Distances are measured from pixel centres, so a centre at 4.5 sits in the middle of
            // pixel 4. With radius 2.6 that row covers pixels 2 to 6.
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) {
                setPixel(canvas, x, y, colour);
            }
        }
    }
}

void fillRing(Canvas& canvas, double cx, double cy, double r1, double r2, uint8_t colour) {
    const int x0 = static_cast<int>(std::floor(cx - r2 - 1));
    const int x1 = static_cast<int>(std::ceil(cx + r2 + 1));
    const int y0 = static_cast<int>(std::floor(cy - r2 - 1));
    const int y1 = static_cast<int>(std::ceil(cy + r2 + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double d2 = dx * dx + dy * dy;
            // The inner limit is exclusive and the outer inclusive, so a ring meets a fillCircle
            // of radius r1 without gap or overlap.
            if (d2 <= r2 * r2 && d2 > r1 * r1) {
                setPixel(canvas, x, y, colour);
            }
        }
    }
}

void shadedDisc(Canvas& canvas, double cx, double cy, double r, Ramp ramp, int darkLevel,
                int lightLevel) {
    const int x0 = static_cast<int>(std::floor(cx - r - 1));
    const int x1 = static_cast<int>(std::ceil(cx + r + 1));
    const int y0 = static_cast<int>(std::floor(cy - r - 1));
    const int y1 = static_cast<int>(std::ceil(cy + r + 1));
    // Light from the upper left: the level falls with the distance from a
    // highlight point up-left of the centre.
    const double hx = cx - r * 0.4;
    const double hy = cy - r * 0.45;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > r * r) continue;
            const double ex = x + 0.5 - hx;
            const double ey = y + 0.5 - hy;
            // The lower right rim is about 1.6 r from the highlight, so t passes 1 before it and
            // is capped; that part stays at darkLevel. The radius must be above zero.
            double t = std::sqrt(ex * ex + ey * ey) / (r * 1.45);
            t = std::min(1.0, t);
            const int level16 =
                static_cast<int>((lightLevel + (darkLevel - lightLevel) * t) * 16.0);
            setPixel(canvas, x, y, rampColour(ramp, level16, x, y));
        }
    }
}

bool insideRoundedRect(int px, int py, int x, int y, int w, int h, int radius) {
    if (px < x || py < y || px >= x + w || py >= y + h) return false;
    // Moves the pixel to the nearest corner centre; if either coordinate is unchanged, the pixel
    // lies outside the corner squares and is inside the shape.
    const int rx = px < x + radius ? x + radius : (px >= x + w - radius ? x + w - radius - 1 : px);
    const int ry = py < y + radius ? y + radius : (py >= y + h - radius ? y + h - radius - 1 : py);
    if (rx == px || ry == py) return true;
    const double dx = px - rx;
    const double dy = py - ry;
    // The extra 0.3 fills out the corner. With radius 5 at the origin, pixel (0, 4) has 25 + 1 =
    // 26, within 28.09 but beyond 25, while (0, 0) with 50 stays out.
    return dx * dx + dy * dy <= (radius + 0.3) * (radius + 0.3);
}

void fillRoundedRect(Canvas& canvas, int x, int y, int w, int h, int radius, uint8_t colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (insideRoundedRect(i, j, x, y, w, h, radius)) setPixel(canvas, i, j, colour);
        }
    }
}

void fillPolygon(Canvas& canvas, const std::vector<Point>& points, uint8_t colour) {
    if (points.size() < 3) return;
    double minY = points[0].y;
    double maxY = points[0].y;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(maxY)));
    std::vector<double> crossings;
    for (int y = y0; y <= y1; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Counting one end of each edge and not the other makes a vertex on the scan line
            // count properly, keeps the crossings even in number, and skips level edges, which
            // would divide by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // Fills between crossings in pairs, so areas that the outline covers twice stay empty.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Takes the pixels whose centres lie between the crossings: 2.0 and 5.3 give pixels 2
            // to 4.
            const int xa = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int xb = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
            for (int x = xa; x <= xb; ++x) setPixel(canvas, x, y, colour);
        }
    }
}

std::vector<Point> starPoints(double cx, double cy, double r1, double r2, int points,
                              double rotation) {
    std::vector<Point> result;
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between r1 and r2, clockwise from straight up when rotation is 0.
        // Five points make ten vertices, pi / 5 apart.
        const double a = rotation + Pi * i / points;
        const double r = (i % 2 == 0) ? r1 : r2;
        result.push_back({cx + r * sineOf(a), cy - r * cosineOf(a)});
    }
    return result;
}

void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour) {
    const int dx = std::abs(x1 - x0);
    // dy is kept negative so that one error term serves lines of every slope and direction.
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        setPixel(canvas, x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either step, so x and y can move together. From (0,
        // 0) to (3, 1) the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void thickLine(Canvas& canvas, double x0, double y0, double x1, double y1, double thickness,
               uint8_t colour) {
    const double length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // Discs are stamped about half a pixel apart, giving round ends. At least one step is needed,
    // or a line of no length would divide by zero.
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int s = 0; s <= steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        fillCircle(canvas, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, thickness / 2, colour);
    }
}

// ---- masks and relief ----------------------------------------------------------

Mask makeMask(int width, int height) {
    Mask mask;
    mask.width = width;
    mask.height = height;
    mask.bits.assign(static_cast<size_t>(width) * height, 0);
    return mask;
}

bool maskAt(const Mask& mask, int x, int y) {
    // Outside counts as unset, so the routines below can look past the border, and a shape
    // touching it still gets an edge there.
    if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) return false;
    return mask.bits[static_cast<size_t>(y) * mask.width + x] != 0;
}

Mask maskFromCanvas(const Canvas& scratch) {
    Mask mask = makeMask(scratch.width, scratch.height);
    // Any colour but 0 counts as set, so the scratch canvas must have 0 as its background.
    for (size_t i = 0; i < scratch.pixels.size(); ++i) mask.bits[i] = scratch.pixels[i] ? 1 : 0;
    return mask;
}

void reliefMask(Canvas& canvas, const Mask& mask, int x, int y, uint8_t face, uint8_t light,
                uint8_t dark, bool engraved) {
    // Shifts the mask up by its rise, so callers pass y without allowing for it.
    y -= mask.rise;
    for (int j = 0; j < mask.height; ++j) {
        for (int i = 0; i < mask.width; ++i) {
            if (!maskAt(mask, i, j)) continue;
            // Pixels open on one side only take the light or dark colour; those open on both sides
            // or neither keep the face. In a 3 x 3 block the top left is light, the bottom right
            // dark, and the other two corners are face.
            const bool openUpLeft = !maskAt(mask, i - 1, j) || !maskAt(mask, i, j - 1);
            const bool openDownRight = !maskAt(mask, i + 1, j) || !maskAt(mask, i, j + 1);
            uint8_t c = face;
            if (openUpLeft && !openDownRight) c = engraved ? dark : light;
            if (openDownRight && !openUpLeft) c = engraved ? light : dark;
            setPixel(canvas, x + i, y + j, c);
        }
    }
}

void paintMask(Canvas& canvas, const Mask& mask, int x, int y, uint8_t colour) {
    y -= mask.rise;
    for (int j = 0; j < mask.height; ++j) {
        for (int i = 0; i < mask.width; ++i) {
            if (maskAt(mask, i, j)) setPixel(canvas, x + i, y + j, colour);
        }
    }
}

void outlineMask(Canvas& canvas, const Mask& mask, int x, int y, uint8_t colour) {
    y -= mask.rise;
    // Starts one pixel outside the mask and ends one beyond it, since the outline of a shape
    // touching the border falls there. Set pixels are skipped, so the face is not painted over.
    for (int j = -1; j <= mask.height; ++j) {
        for (int i = -1; i <= mask.width; ++i) {
            if (maskAt(mask, i, j)) continue;
            bool near = false;
            for (int dj = -1; dj <= 1 && !near; ++dj) {
                for (int di = -1; di <= 1 && !near; ++di) near = maskAt(mask, i + di, j + dj);
            }
            if (near) setPixel(canvas, x + i, y + j, colour);
        }
    }
}

void shadowMask(Canvas& canvas, const Mask& mask, int x, int y, int dx, int dy, uint8_t colour) {
    y -= mask.rise;
    for (int j = 0; j < mask.height; ++j) {
        for (int i = 0; i < mask.width; ++i) {
            // Shadow that would fall on the shape itself is left out, so it can be drawn before or
            // after the face.
            if (maskAt(mask, i, j) && !maskAt(mask, i + dx, j + dy)) {
                setPixel(canvas, x + i + dx, y + j + dy, colour);
            }
        }
    }
}

// ---- copies --------------------------------------------------------------------

void blitCanvas(Canvas& dest, const Canvas& source, int sx, int sy, int w, int h, int dx, int dy) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Without this test, pixels beyond the source would be copied as colour 0 over the
            // destination.
            if (insideCanvas(source, sx + i, sy + j)) {
                setPixel(dest, dx + i, dy + j, pixelAt(source, sx + i, sy + j));
            }
        }
    }
}

void blitCanvasTransparent(Canvas& dest, const Canvas& source, int sx, int sy, int w, int h, int dx,
                           int dy) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // No bounds test is needed here: outside the source pixelAt gives 0, which is skipped.
            const uint8_t c = pixelAt(source, sx + i, sy + j);
            if (c != 0) setPixel(dest, dx + i, dy + j, c);
        }
    }
}

void blitScaled(Canvas& dest, const Canvas& source, int sx, int sy, int sw, int sh, int dx, int dy,
                int dw, int dh, bool transparent) {
    for (int j = 0; j < dh; ++j) {
        for (int i = 0; i < dw; ++i) {
            // Picks the nearest source pixel by integer division, without blending, since averaged
            // indices would be unrelated colours. Widening 2 columns to 4 reads 0, 0, 1, 1. An
            // opaque copy reaching past the source writes 0.
            const uint8_t c = pixelAt(source, sx + i * sw / dw, sy + j * sh / dh);
            if (!transparent || c != 0) setPixel(dest, dx + i, dy + j, c);
        }
    }
}

void replaceColour(Canvas& canvas, int x, int y, int w, int h, uint8_t from, uint8_t to) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            // The bounds test keeps the 0 read outside the canvas from matching when from is 0.
            if (insideCanvas(canvas, i, j) && pixelAt(canvas, i, j) == from) {
                setPixel(canvas, i, j, to);
            }
        }
    }
}
