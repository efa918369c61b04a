// Draws the desktop icon dist/steine.png: four stones on a board, lying
// together the way the rules allow.
//
// Built and run by hand when the icon is to change:
//   g++ -std=c++20 -Isrc tools/make_icon.cpp src/platform/common/png_writer.cpp
//       -lpng -o /tmp/make_icon && /tmp/make_icon dist/steine.png
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/common/png_writer.h"

namespace {

constexpr int Size = 128;

enum Colour : uint8_t { Board, BoardEdge, Grid, Red, Blue, Shadow, Light, Dark };

// 6-bit components, as the game's palettes.
constexpr uint8_t PaletteRgb[][3] = {
    {4, 22, 12},   // Board
    {2, 12, 6},    // BoardEdge
    {7, 29, 16},   // Grid
    {52, 10, 8},   // Red
    {10, 20, 54},  // Blue
    {1, 6, 3},     // Shadow
    {62, 62, 58},  // Light
    {6, 6, 10},    // Dark
};

enum class Pattern { Ring, Cross };

struct Stone {
    int x;
    int y;
    Colour colour;
    Pattern pattern;
};

std::vector<uint8_t> Pixels(Size* Size, Board);

void put(int x, int y, Colour c) {
    if (x >= 0 && x < Size && y >= 0 && y < Size) Pixels[y * Size + x] = c;
}

void fillRect(int x, int y, int w, int h, Colour c) {
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) put(column, row, c);
    }
}

// A stone of 50 x 50 with cut corners, a light upper edge and a shadow.
void drawStone(const Stone& s) {
    constexpr int Side = 50;
    constexpr int Cut = 6;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const int dx = std::min(column, Side - 1 - column);
            const int dy = std::min(row, Side - 1 - row);
            if (dx + dy < Cut) continue;
            put(s.x + column + 3, s.y + row + 3, Shadow);
        }
    }
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const int dx = std::min(column, Side - 1 - column);
            const int dy = std::min(row, Side - 1 - row);
            if (dx + dy < Cut) continue;
            const bool edge = dx + dy < Cut + 2 || dx < 2 || dy < 2;
            const bool lit = edge && (row < Side / 2 && column < Side - row);
            put(s.x + column, s.y + row, edge ? (lit ? Light : Dark) : s.colour);
        }
    }
    const int cx = s.x + Side / 2;
    const int cy = s.y + Side / 2;
    for (int dy = -16; dy <= 16; ++dy) {
        for (int dx = -16; dx <= 16; ++dx) {
            bool on = false;
            switch (s.pattern) {
                case Pattern::Ring: {
                    const int r2 = dx * dx + dy * dy;
                    on = r2 <= 14 * 14 && r2 >= 8 * 8;
                    break;
                }
                case Pattern::Cross:
                    on = (std::abs(dx) <= 4 || std::abs(dy) <= 4) && std::abs(dx) <= 14 &&
                         std::abs(dy) <= 14;
                    break;
            }
            if (on) put(cx + dx, cy + dy, Light);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.png\n", argv[0]);
        return 2;
    }
    fillRect(0, 0, Size, 4, BoardEdge);
    fillRect(0, Size - 4, Size, 4, BoardEdge);
    fillRect(0, 0, 4, Size, BoardEdge);
    fillRect(Size - 4, 0, 4, Size, BoardEdge);
    for (int line = 32; line < Size - 4; line += 32) {
        fillRect(line, 4, 1, Size - 8, Grid);
        fillRect(4, line, Size - 8, 1, Grid);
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
    for (const Stone& s : stones) drawStone(s);

    uint8_t palette[256 * 3] = {};
    for (size_t k = 0; k < sizeof PaletteRgb / sizeof PaletteRgb[0]; ++k) {
        for (int c = 0; c < 3; ++c) palette[k * 3 + c] = PaletteRgb[k][c];
    }
    return writePng(argv[1], Pixels.data(), Size, Size, palette) ? 0 : 1;
}
