#include "platform/sdl/sdl_scaling.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// For `cells` screen pixels across a picture `length` target pixels long
// from `origin`: start[c] is the first target pixel whose middle lies in
// screen pixel c, start[cells] the end of the picture.
void fillStarts(int* start, int cells, int origin, int length) {
    int next = 0;
    for (int d = 0; d < length; ++d) {
        int cell = static_cast<int>((2 * int64_t{d} + 1) * cells / (2 * int64_t{length}));
        while (next <= cell && next < cells) start[next++] = origin + d;
    }
    while (next <= cells) start[next++] = origin + length;
}

// Sharp shares of `length` target pixels over `cells` screen pixels: pixel
// d covers [d, d + 1) of the target, that is [d * cells, (d + 1) * cells)
// in units of 1 / length screen pixels. A pixel that straddles the end of
// screen pixel a shows a with the part it covers of it. start[c] is the
// first target pixel whose share begins at c or later (a blended pixel
// belongs to the screen pixel before it). A picture smaller than the
// screen takes the pixel under each target pixel's middle.
void fillShares(std::vector<Share>& shares, int* start, int cells, int origin, int length) {
    shares.assign(static_cast<size_t>(length), Share{});
    int next = 0;
    for (int d = 0; d < length; ++d) {
        Share& share = shares[static_cast<size_t>(d)];
        if (length < cells) {
            share.source =
                static_cast<uint16_t>((2 * int64_t{d} + 1) * cells / (2 * int64_t{length}));
        } else {
            const int64_t from = int64_t{d} * cells;
            const int a = static_cast<int>(from / length);
            const int64_t boundary = int64_t{a + 1} * length;
            share.source = static_cast<uint16_t>(a);
            if (from + cells > boundary) {
                share.weight = static_cast<uint16_t>(((boundary - from) * 256 + cells / 2) / cells);
            }
        }
        while (next <= share.source && next < cells) start[next++] = origin + d;
    }
    while (next <= cells) start[next++] = origin + length;
}

// `a` with `weight` (of 256) and `b` with the rest, byte by byte, rounded.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t x = (a >> shift) & 0xFF;
        const uint32_t y = (b >> shift) & 0xFF;
        out |= ((x * weight + y * (256 - weight) + 128) >> 8) << shift;
    }
    return out;
}

// Screen row `row` through the palette and scaled across into `out`, for
// the picture columns p0 .. p1 - 1.
void scaleRowAcross(const uint8_t* screen, const uint32_t* colours, const ScaleMap& map, int row,
                    int p0, int p1, uint32_t* out) {
    const uint8_t* pixels = screen + row * ScreenWidth;
    for (int p = p0; p < p1; ++p) {
        const Share share = map.columnShares[static_cast<size_t>(p)];
        const uint32_t colour = colours[pixels[share.source]];
        *out++ = share.weight == 256
                     ? colour
                     : blend(colour, colours[pixels[share.source + 1]], share.weight);
    }
}

// How many target pixels just before `at` (an entry of start[]) also show
// the screen pixel that begins there: 1 when the one before is blended.
int blendedBefore(const std::vector<Share>& shares, int origin, int at) {
    const int d = at - origin - 1;
    return d >= 0 && shares[static_cast<size_t>(d)].weight < 256 ? 1 : 0;
}

// Each target row is its screen row scaled across, or two of them blended
// by the row's weight; a run of rows of the same share copies the first.
TargetRect scaleSharp(const uint8_t* screen, const uint32_t* colours, const ScaleMap& map,
                      const ScreenRect& rect, uint32_t* target, int pitch) {
    int x0 = map.columnStart[rect.left];
    x0 -= blendedBefore(map.columnShares, map.pictureX, x0);
    const int x1 = map.columnStart[rect.right];
    int y0 = map.rowStart[rect.top];
    y0 -= blendedBefore(map.rowShares, map.pictureY, y0);
    const int y1 = map.rowStart[rect.bottom];
    if (x0 >= x1 || y0 >= y1) return TargetRect{};
    const size_t width = static_cast<size_t>(x1 - x0);
    const int p0 = x0 - map.pictureX;
    const int p1 = x1 - map.pictureX;
    static std::vector<uint32_t> Upper;
    static std::vector<uint32_t> Lower;
    Upper.resize(width);
    Lower.resize(width);
    int upperRow = -1;
    int lowerRow = -1;
    for (int y = y0; y < y1; ++y) {
        const Share share = map.rowShares[static_cast<size_t>(y - map.pictureY)];
        uint32_t* out = target + static_cast<ptrdiff_t>(y) * pitch + x0;
        if (y > y0 && share == map.rowShares[static_cast<size_t>(y - 1 - map.pictureY)]) {
            std::memcpy(out, out - pitch, width * sizeof(uint32_t));
            continue;
        }
        if (upperRow != share.source) {
            if (lowerRow == share.source) {
                std::swap(Upper, Lower);
                std::swap(upperRow, lowerRow);
            } else {
                scaleRowAcross(screen, colours, map, share.source, p0, p1, Upper.data());
                upperRow = share.source;
            }
        }
        if (share.weight == 256) {
            std::memcpy(out, Upper.data(), width * sizeof(uint32_t));
            continue;
        }
        if (lowerRow != share.source + 1) {
            scaleRowAcross(screen, colours, map, share.source + 1, p0, p1, Lower.data());
            lowerRow = share.source + 1;
        }
        for (size_t x = 0; x < width; ++x) out[x] = blend(Upper[x], Lower[x], share.weight);
    }
    return TargetRect{x0, y0, x1 - x0, y1 - y0};
}

// One target row from the converted screen row `line`, for screen columns
// left..right-1, when every screen column covers exactly `Factor` target
// pixels.
template <int Factor>
void spreadRow(const uint32_t* line, int left, int right, uint32_t* out) {
    for (int c = left; c < right; ++c) {
        const uint32_t colour = line[c];
        for (int k = 0; k < Factor; ++k) out[k] = colour;
        out += Factor;
    }
}

constexpr struct {
    Scaling scaling;
    const char* name;
} ScalingNames[] = {
    {Scaling::Sharp, "sharp"}, {Scaling::Nearest, "nearest"}, {Scaling::Integer, "integer"}};

}  // namespace

const char* scalingName(Scaling scaling) {
    for (const auto& entry : ScalingNames) {
        if (entry.scaling == scaling) return entry.name;
    }
    return "?";
}

bool scalingNamed(const char* name, Scaling* scaling) {
    for (const auto& entry : ScalingNames) {
        if (std::strcmp(entry.name, name) == 0) {
            *scaling = entry.scaling;
            return true;
        }
    }
    return false;
}

TargetRect pictureArea(int targetWidth, int targetHeight, Scaling scaling) {
    const int width = std::max(targetWidth, 0);
    const int height = std::max(targetHeight, 0);
    const int mostAcross = width / ScreenWidth;
    const int mostDown = height / ScreenHeight;
    if (scaling == Scaling::Integer && mostAcross >= 1 && mostDown >= 1) {
        // 4:3 wants 1.2 times as many rows per pixel as columns. The largest
        // whole factor across that fits, round(1.2 k) down when that fits too;
        // otherwise as many down as fit and, of the two whole factors across
        // around rows / 1.2, the one whose ratio lies closer to 1.2 (the
        // larger one on a tie).
        int across = mostAcross;
        int down = (12 * across + 5) / 10;
        if (down > mostDown) {
            down = mostDown;
            const int fewer = std::clamp(down * 10 / 12, 1, mostAcross);
            const int more = std::min(fewer + 1, mostAcross);
            // |down / k - 1.2| is |10 down - 12 k| / 10 k: compared crosswise.
            const int offMore = std::abs(10 * down - 12 * more) * fewer;
            const int offFewer = std::abs(10 * down - 12 * fewer) * more;
            across = offMore <= offFewer ? more : fewer;
        }
        const int w = across * ScreenWidth;
        const int h = down * ScreenHeight;
        return TargetRect{(width - w) / 2, (height - h) / 2, w, h};
    }
    // Smaller than the screen itself, or not whole factors: as large as 4:3
    // allows.
    TargetRect rect{0, 0, width, height};
    if (int64_t{rect.width} * 3 > int64_t{rect.height} * 4) {
        rect.width = static_cast<int>(int64_t{rect.height} * 4 / 3);
        rect.x = (width - rect.width) / 2;
    } else {
        rect.height = static_cast<int>(int64_t{rect.width} * 3 / 4);
        rect.y = (height - rect.height) / 2;
    }
    return rect;
}

void setUpScaleMap(ScaleMap& map, int targetWidth, int targetHeight, Scaling scaling) {
    const TargetRect picture = pictureArea(targetWidth, targetHeight, scaling);
    map.scaling = scaling;
    map.targetWidth = targetWidth;
    map.targetHeight = targetHeight;
    map.pictureX = picture.x;
    map.pictureY = picture.y;
    map.pictureWidth = picture.width;
    map.pictureHeight = picture.height;
    if (scaling == Scaling::Sharp) {
        fillShares(map.columnShares, map.columnStart, ScreenWidth, map.pictureX, map.pictureWidth);
        fillShares(map.rowShares, map.rowStart, ScreenHeight, map.pictureY, map.pictureHeight);
        map.columnOf.clear();
        return;
    }
    map.columnShares.clear();
    map.rowShares.clear();
    fillStarts(map.columnStart, ScreenWidth, map.pictureX, map.pictureWidth);
    fillStarts(map.rowStart, ScreenHeight, map.pictureY, map.pictureHeight);
    map.columnOf.resize(static_cast<size_t>(map.pictureWidth));
    for (int c = 0; c < ScreenWidth; ++c) {
        for (int x = map.columnStart[c]; x < map.columnStart[c + 1]; ++x) {
            map.columnOf[static_cast<size_t>(x - map.pictureX)] = static_cast<uint16_t>(c);
        }
    }
}

ScreenRect changedRect(const uint8_t* screen, const uint8_t* previous) {
    ScreenRect rect{ScreenWidth, ScreenHeight, 0, 0};
    for (int y = 0; y < ScreenHeight; ++y) {
        const uint8_t* one = screen + y * ScreenWidth;
        const uint8_t* other = previous + y * ScreenWidth;
        if (std::memcmp(one, other, ScreenWidth) == 0) continue;
        int left = 0;
        while (one[left] == other[left]) ++left;
        int right = ScreenWidth;
        while (one[right - 1] == other[right - 1]) --right;
        rect.left = std::min(rect.left, left);
        rect.right = std::max(rect.right, right);
        rect.top = std::min(rect.top, y);
        rect.bottom = y + 1;
    }
    if (rect.bottom == 0) return ScreenRect{};
    return rect;
}

void convertPixels(const uint8_t* __restrict pixels, const uint32_t* __restrict colours,
                   uint32_t* __restrict out, int count) {
    for (int i = 0; i < count; ++i) out[i] = colours[pixels[i]];
}

TargetRect scaleRect(const uint8_t* screen, const uint32_t* colours, const ScaleMap& map,
                     const ScreenRect& rect, uint32_t* target, int pitch) {
    if (rect.left >= rect.right || rect.top >= rect.bottom) return TargetRect{};
    if (map.scaling == Scaling::Sharp) return scaleSharp(screen, colours, map, rect, target, pitch);
    const int x0 = map.columnStart[rect.left];
    const int x1 = map.columnStart[rect.right];
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);
    const int factor = map.pictureWidth % ScreenWidth == 0 ? map.pictureWidth / ScreenWidth : 0;
    uint32_t line[ScreenWidth];
    for (int y = rect.top; y < rect.bottom; ++y) {
        const int firstRow = map.rowStart[y];
        const int endRow = map.rowStart[y + 1];
        if (firstRow == endRow) continue;  // a row that a small picture drops
        convertPixels(screen + y * ScreenWidth + rect.left, colours, line + rect.left,
                      rect.right - rect.left);
        uint32_t* out = target + static_cast<ptrdiff_t>(firstRow) * pitch;
        switch (factor) {
            case 1:
                std::memcpy(out + x0, line + rect.left, rowBytes);
                break;
            case 2:
                spreadRow<2>(line, rect.left, rect.right, out + x0);
                break;
            case 3:
                spreadRow<3>(line, rect.left, rect.right, out + x0);
                break;
            case 4:
                spreadRow<4>(line, rect.left, rect.right, out + x0);
                break;
            default: {
                const uint16_t* column = map.columnOf.data();
                for (int x = x0; x < x1; ++x) out[x] = line[column[x - map.pictureX]];
                break;
            }
        }
        for (int row = firstRow + 1; row < endRow; ++row) {
            std::memcpy(target + static_cast<ptrdiff_t>(row) * pitch + x0, out + x0, rowBytes);
        }
    }
    const int y0 = map.rowStart[rect.top];
    return TargetRect{x0, y0, x1 - x0, map.rowStart[rect.bottom] - y0};
}

void fillBars(const ScaleMap& map, uint32_t colour, uint32_t* target, int pitch) {
    auto fill = [&](int x, int y, int width, int height) {
        for (int row = y; row < y + height; ++row) {
            uint32_t* out = target + static_cast<ptrdiff_t>(row) * pitch + x;
            std::fill(out, out + width, colour);
        }
    };
    const int pictureBottom = map.pictureY + map.pictureHeight;
    const int pictureRight = map.pictureX + map.pictureWidth;
    fill(0, 0, map.targetWidth, map.pictureY);
    fill(0, pictureBottom, map.targetWidth, map.targetHeight - pictureBottom);
    fill(0, map.pictureY, map.pictureX, map.pictureHeight);
    fill(pictureRight, map.pictureY, map.targetWidth - pictureRight, map.pictureHeight);
}
