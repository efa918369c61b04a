// Draws the desktop icon: four stones on a board with rounded corners,
// lying together the way the rules allow, on a transparent background.
//
//   steine-make-icon SIZE output.png
//
// From 48 pixels up the design is laid out on a grid of 128 units and drawn
// at four times the wanted size; each output pixel is the average of its
// 4 x 4 samples, so the edges are smooth at every size and the corners
// outside the board are transparent. Below that, averaging would blur the
// patterns into the stones' colours, so the 16, 24 and 32 pixel icons are
// drawn pixel by pixel instead: the same four stones, touching as in
// neighbouring cells, each with a one-pixel lit and shaded edge and its ring
// or cross set on whole pixels, every pixel either opaque or clear. The
// build runs it for each size the desktop wants.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int DesignSize = 128;
constexpr int Oversampling = 4;

struct Rgba {
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;
};

// The game's board greens and stone colours (8-bit components).
constexpr Rgba Clear{0, 0, 0, 0};
constexpr Rgba Board{16, 89, 48, 255};
constexpr Rgba BoardEdge{8, 48, 24, 255};
constexpr Rgba Grid{28, 117, 65, 255};
constexpr Rgba Red{210, 40, 32, 255};
constexpr Rgba Blue{40, 81, 218, 255};
constexpr Rgba Shadow{4, 24, 12, 255};
constexpr Rgba Light{251, 251, 234, 255};
constexpr Rgba Dark{24, 24, 40, 255};

enum class Pattern { Ring, Cross };

struct Stone {
    int x;  // design units
    int y;
    Rgba colour;
    Pattern pattern;
};

// The picture in samples, `scale` samples per design unit.
struct Canvas {
    int side;
    double scale;
    std::vector<Rgba> samples;
};

void put(Canvas& canvas, int x, int y, Rgba c) {
    if (x >= 0 && x < canvas.side && y >= 0 && y < canvas.side) {
        canvas.samples[static_cast<size_t>(y) * canvas.side + x] = c;
    }
}

// True when the design point (ux, uy) lies inside a square of `side` units
// at (0, 0) whose corners are cut by `cut` units.
bool insideCutSquare(double ux, double uy, double side, double cut) {
    if (ux < 0 || uy < 0 || ux >= side || uy >= side) return false;
    const double dx = std::min(ux, side - ux);
    const double dy = std::min(uy, side - uy);
    return dx + dy >= cut;
}

// True when the design point lies inside a square with corners rounded to
// `radius` units.
bool insideRoundedSquare(double ux, double uy, double side, double radius) {
    if (ux < 0 || uy < 0 || ux >= side || uy >= side) return false;
    const double dx = std::max(radius - std::min(ux, side - ux), 0.0);
    const double dy = std::max(radius - std::min(uy, side - uy), 0.0);
    return dx * dx + dy * dy <= radius * radius;
}

// Calls `paint(ux, uy, &colour)` with the design coordinates of every sample
// centre inside the rectangle of design units (x, y, w, h); where it returns
// true, the sample takes the colour.
template <typename Paint>
void paintArea(Canvas& canvas, double x, double y, double w, double h, Paint paint) {
    const double s = canvas.scale;
    for (int sy = static_cast<int>(y * s); sy <= static_cast<int>((y + h) * s); ++sy) {
        for (int sx = static_cast<int>(x * s); sx <= static_cast<int>((x + w) * s); ++sx) {
            const double ux = (sx + 0.5) / s;
            const double uy = (sy + 0.5) / s;
            if (ux < x || ux >= x + w || uy < y || uy >= y + h) continue;
            Rgba c{};
            if (paint(ux, uy, &c)) put(canvas, sx, sy, c);
        }
    }
}

void drawBoard(Canvas& canvas) {
    constexpr double Radius = 14;
    constexpr double Edge = 5;
    paintArea(canvas, 0, 0, DesignSize, DesignSize, [&](double ux, double uy, Rgba* c) {
        if (!insideRoundedSquare(ux, uy, DesignSize, Radius)) return false;
        const bool inner =
            insideRoundedSquare(ux - Edge, uy - Edge, DesignSize - 2 * Edge, Radius - Edge);
        *c = inner ? Board : BoardEdge;
        return true;
    });
    for (double line = 32; line < DesignSize - Edge; line += 32) {
        paintArea(canvas, line, Edge, 1, DesignSize - 2 * Edge, [](double, double, Rgba* c) {
            *c = Grid;
            return true;
        });
        paintArea(canvas, Edge, line, DesignSize - 2 * Edge, 1, [](double, double, Rgba* c) {
            *c = Grid;
            return true;
        });
    }
}

// A stone of 50 x 50 units with cut corners, a light upper edge and a
// shadow below and to the right.
void drawStone(Canvas& canvas, const Stone& s) {
    constexpr double Side = 50;
    constexpr double Cut = 6;
    constexpr double EdgeWidth = 2;
    paintArea(canvas, s.x + 3, s.y + 3, Side, Side, [&](double ux, double uy, Rgba* c) {
        *c = Shadow;
        return insideCutSquare(ux - s.x - 3, uy - s.y - 3, Side, Cut);
    });
    paintArea(canvas, s.x, s.y, Side, Side, [&](double ux, double uy, Rgba* c) {
        const double px = ux - s.x;
        const double py = uy - s.y;
        if (!insideCutSquare(px, py, Side, Cut)) return false;
        const bool edge =
            !insideCutSquare(px - EdgeWidth, py - EdgeWidth, Side - 2 * EdgeWidth, Cut - EdgeWidth);
        const bool lit = py < Side / 2 && px < Side - py;
        *c = edge ? (lit ? Light : Dark) : s.colour;
        return true;
    });
    const double cx = s.x + Side / 2;
    const double cy = s.y + Side / 2;
    paintArea(canvas, cx - 16, cy - 16, 32, 32, [&](double ux, double uy, Rgba* c) {
        const double dx = ux - cx;
        const double dy = uy - cy;
        *c = Light;
        switch (s.pattern) {
            case Pattern::Ring: {
                const double r2 = dx * dx + dy * dy;
                return r2 <= 14.0 * 14.0 && r2 >= 8.0 * 8.0;
            }
            case Pattern::Cross:
                return (std::abs(dx) <= 4.5 || std::abs(dy) <= 4.5) && std::abs(dx) <= 14.5 &&
                       std::abs(dy) <= 14.5;
        }
        return false;
    });
}

// Averages each Oversampling x Oversampling block of samples into one pixel,
// weighting the colours by their coverage so that edges fade into the
// transparent background without darkening.
std::vector<Rgba> downsample(const Canvas& canvas, int size) {
    std::vector<Rgba> pixels(static_cast<size_t>(size) * size);
    constexpr int Samples = Oversampling * Oversampling;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            int a = 0;
            for (int sy = 0; sy < Oversampling; ++sy) {
                for (int sx = 0; sx < Oversampling; ++sx) {
                    const size_t at = static_cast<size_t>(y * Oversampling + sy) * canvas.side +
                                      (x * Oversampling + sx);
                    const Rgba& c = canvas.samples[at];
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            Rgba& out = pixels[static_cast<size_t>(y) * size + x];
            out.a = static_cast<uint8_t>((a + Samples / 2) / Samples);
            if (a > 0) {
                out.r = static_cast<uint8_t>((r + a / 2) / a);
                out.g = static_cast<uint8_t>((g + a / 2) / a);
                out.b = static_cast<uint8_t>((b + a / 2) / a);
            }
        }
    }
    return pixels;
}

bool writeRgbaPng(const char* path, const std::vector<Rgba>& pixels, int size) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < size; ++y) {
            png_write_row(
                png, reinterpret_cast<png_const_bytep>(&pixels[static_cast<size_t>(y) * size]));
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

// The pixel design of one small size: a board rim of one pixel and `pad`
// pixels of board inside it, then four stones of `stone` pixels side by
// side, each with corners cut by `cut`
// pixels and a pattern in a centred box of `box` pixels: a ring between the
// radii `ringInner` and `ringOuter` (pixel centres), or a cross whose arms
// reach `arm` pixels either side of the middle row and column.
struct PixelDesign {
    int size;
    int pad;
    int stone;
    int cut;
    int box;
    double ringInner;
    double ringOuter;
    int arm;
};

constexpr PixelDesign PixelDesigns[] = {
    {16, 0, 7, 1, 3, 0.5, 1.5, 0},
    {24, 0, 11, 1, 7, 1.6, 3.3, 1},
    {32, 1, 14, 2, 8, 1.9, 4.1, 1},
};

// Whether the pixel (x, y) of a square of `side` pixels lies in one of its
// corners cut off by `cut` pixels along each edge.
bool inCutCorner(int x, int y, int side, int cut) {
    const int dx = std::min(x, side - 1 - x);
    const int dy = std::min(y, side - 1 - y);
    return dx + dy < cut;
}

void drawPixelStone(std::vector<Rgba>& pixels, const PixelDesign& d, int left, int top,
                    const Stone& s) {
    for (int y = 0; y < d.stone; ++y) {
        for (int x = 0; x < d.stone; ++x) {
            if (inCutCorner(x, y, d.stone, d.cut)) continue;
            // The edge: the pixels next to a cut corner or the square's side.
            const bool edge = x == 0 || y == 0 || x == d.stone - 1 || y == d.stone - 1 ||
                              inCutCorner(x - 1, y - 1, d.stone - 2, d.cut - 1) ||
                              (d.cut > 1 && inCutCorner(x, y, d.stone, d.cut + 1));
            const bool lit = x + y < d.stone - 1;
            Rgba c = edge ? (lit ? Light : Dark) : s.colour;
            const int offset = (d.stone - d.box) / 2;
            const int bx = x - offset;
            const int by = y - offset;
            if (bx >= 0 && by >= 0 && bx < d.box && by < d.box) {
                const double dx = bx - (d.box - 1) / 2.0;
                const double dy = by - (d.box - 1) / 2.0;
                const double r = std::sqrt(dx * dx + dy * dy);
                const bool marked = s.pattern == Pattern::Ring
                                        ? r > d.ringInner && r <= d.ringOuter
                                        : std::abs(dx) <= d.arm || std::abs(dy) <= d.arm;
                if (marked) c = Light;
            }
            pixels[static_cast<size_t>(top + y) * d.size + left + x] = c;
        }
    }
}

// The board (a rim with rounded corners) and the four stones, pixel by pixel.
std::vector<Rgba> drawPixelIcon(const PixelDesign& d, const Stone (&stones)[4]) {
    std::vector<Rgba> pixels(static_cast<size_t>(d.size) * d.size, Clear);
    const int round = d.size >= 24 ? 2 : 1;
    for (int y = 0; y < d.size; ++y) {
        for (int x = 0; x < d.size; ++x) {
            if (inCutCorner(x, y, d.size, round)) continue;
            const bool rim = x == 0 || y == 0 || x == d.size - 1 || y == d.size - 1 ||
                             inCutCorner(x, y, d.size, round + 1);
            pixels[static_cast<size_t>(y) * d.size + x] = rim ? BoardEdge : Board;
        }
    }
    for (const Stone& s : stones) {
        // Design units 10 and 66 are the left (top) and right (bottom) stone.
        const int left = 1 + d.pad + (s.x < DesignSize / 2 ? 0 : d.stone);
        const int top = 1 + d.pad + (s.y < DesignSize / 2 ? 0 : d.stone);
        drawPixelStone(pixels, d, left, top, s);
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: %s SIZE output.png  (SIZE 16..1024 pixels)\n", argv[0]);
        return 2;
    }
    // Every stone agrees with each neighbour in colour or in pattern, as the
    // rules ask: the blue cross with the red cross by pattern, with the blue
    // ring by colour.
    const Stone stones[] = {
        {10, 10, Red, Pattern::Ring},
        {66, 10, Red, Pattern::Cross},
        {10, 66, Blue, Pattern::Ring},
        {66, 66, Blue, Pattern::Cross},
    };
    for (const PixelDesign& design : PixelDesigns) {
        if (design.size == size) {
            return writeRgbaPng(argv[2], drawPixelIcon(design, stones), size) ? 0 : 1;
        }
    }
    if (size < 48) {
        std::fprintf(stderr, "%s: no design for %d pixels (16, 24, 32 or 48 and more)\n", argv[0],
                     size);
        return 2;
    }
    Canvas canvas{size * Oversampling, 0, {}};
    canvas.samples.assign(static_cast<size_t>(canvas.side) * canvas.side, Clear);
    // The design's 128 units fill the canvas.
    canvas.scale = static_cast<double>(canvas.side) / DesignSize;
    drawBoard(canvas);
    for (const Stone& s : stones) drawStone(canvas, s);
    return writeRgbaPng(argv[2], downsample(canvas, size), size) ? 0 : 1;
}
