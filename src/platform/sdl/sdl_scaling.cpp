#include "platform/sdl/sdl_scaling.h"

#include <algorithm>
#include <cstring>

namespace {

// The byte-wise blending loops run on 256-bit lanes where the processor has
// them (chosen when the program loads), else on the baseline's.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_LANES __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_LANES
#endif

// Whether rows `first` .. `end` - 1 of the two screens are equal.
bool rowsEqual(const uint8_t* a, const uint8_t* b, int first, int end) {
    const size_t offset = static_cast<size_t>(first) * ScreenWidth;
    return std::memcmp(a + offset, b + offset, static_cast<size_t>(end - first) * ScreenWidth) == 0;
}

// The first row in first .. end - 1 in which the screens differ, or `end`.
// Blocks of rows are compared at once (the library's compare is fastest on
// long spans), then the rows of the first block that differs.
int firstChangedRow(const uint8_t* a, const uint8_t* b, int first, int end) {
    constexpr int Block = 16;
    while (first < end) {
        const int blockEnd = std::min(first + Block, end);
        if (!rowsEqual(a, b, first, blockEnd)) break;
        first = blockEnd;
    }
    while (first < end && rowsEqual(a, b, first, first + 1)) ++first;
    return first;
}

// The same from the other end: one past the last row that differs, or
// `first` when none does.
int endOfChangedRows(const uint8_t* a, const uint8_t* b, int first, int end) {
    constexpr int Block = 16;
    while (end > first) {
        const int blockStart = std::max(end - Block, first);
        if (!rowsEqual(a, b, blockStart, end)) break;
        end = blockStart;
    }
    while (end > first && rowsEqual(a, b, end - 1, end)) --end;
    return end;
}

// The first offset in from .. to - 1 at which two rows differ, or -1.
int firstDifference(const uint8_t* a, const uint8_t* b, int from, int to) {
    if (from >= to || std::memcmp(a + from, b + from, static_cast<size_t>(to - from)) == 0) {
        return -1;
    }
    while (a[from] == b[from]) ++from;
    return from;
}

// One past the last offset in from .. to - 1 at which two rows differ, or -1.
int endOfDifferences(const uint8_t* a, const uint8_t* b, int from, int to) {
    if (from >= to || std::memcmp(a + from, b + from, static_cast<size_t>(to - from)) == 0) {
        return -1;
    }
    while (a[to - 1] == b[to - 1]) --to;
    return to;
}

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

// Runs of up to this many pixels are written as one block.
constexpr int RunSlack = 8;

// The runs of target columns of each screen column, from the shares.
void fillColumnRuns(ScaleMap& map) {
    for (int c = 0; c < ScreenWidth; ++c) map.columnRuns[c] = ColumnRun{map.columnStart[c], 0, 0};
    for (int x = 0; x < map.pictureWidth; ++x) {
        const Share share = map.columnShares[static_cast<size_t>(x)];
        ColumnRun& run = map.columnRuns[share.source];
        if (share.weight == 256) {
            ++run.pure;
        } else {
            run.blend = share.weight;
        }
    }
    for (int c = 0; c < ScreenWidth; ++c) {
        const uint16_t weight = map.columnRuns[c].blend != 0 ? map.columnRuns[c].blend : 256;
        for (int byte = 0; byte < 4; ++byte) map.blendWeights[4 * c + byte] = weight;
    }
}

// `count` pixels of `upper` with `weight` (of 256) and `lower` with the
// rest, byte by byte: products of a byte and a weight fit in 16 bits, so
// the loop runs on 16-bit lanes.
WIDE_LANES void blendRows(const uint32_t* upper, const uint32_t* lower, uint32_t weight,
                          uint32_t* out, size_t count) {
    const uint8_t* __restrict a = reinterpret_cast<const uint8_t*>(upper);
    const uint8_t* __restrict b = reinterpret_cast<const uint8_t*>(lower);
    uint8_t* __restrict to = reinterpret_cast<uint8_t*>(out);
    const uint16_t w = static_cast<uint16_t>(weight);
    const uint16_t rest = static_cast<uint16_t>(256 - weight);
    for (size_t i = 0; i < 4 * count; ++i) {
        const uint16_t sum = static_cast<uint16_t>(a[i] * w + b[i] * rest + 128);
        to[i] = static_cast<uint8_t>(sum >> 8);
    }
}

// Target pixels [x0, x1) of the picture's row from screen row `y`, column
// run by column run. `out` has room for RunSlack pixels more.
WIDE_LANES void sharpRow(const uint8_t* screen, const uint32_t* colours, const ScaleMap& map, int y,
                         int x0, int x1, uint32_t* out) {
    const Share* shares = map.columnShares.data() - map.pictureX;
    const int first = shares[x0].source;
    const Share last = shares[x1 - 1];
    const int end = std::min(last.source + (last.weight < 256 ? 2 : 1), ScreenWidth);
    uint32_t line[ScreenWidth + 1];
    convertPixels(screen + y * ScreenWidth + first, colours, line + first, end - first);
    line[end] = 0;  // read by the last column's blend below, which weighs it 0
    // Each column blended with the next, byte by byte, all at once.
    uint32_t blended[ScreenWidth];
    {
        const uint8_t* __restrict a = reinterpret_cast<const uint8_t*>(line + first);
        const uint8_t* __restrict b = reinterpret_cast<const uint8_t*>(line + first + 1);
        const uint16_t* __restrict w = map.blendWeights + 4 * first;
        uint8_t* __restrict to = reinterpret_cast<uint8_t*>(blended + first);
        const int bytes = 4 * (last.source + 1 - first);
        for (int i = 0; i < bytes; ++i) {
            const uint16_t sum = static_cast<uint16_t>(a[i] * w[i] + b[i] * (256 - w[i]) + 128);
            to[i] = static_cast<uint8_t>(sum >> 8);
        }
    }
    for (int c = first; c <= last.source; ++c) {
        const ColumnRun run = map.columnRuns[c];
        // x0 may be the blended pixel at the end of the first column.
        if (run.first >= x0) {
            const uint32_t colour = line[c];
            if (run.pure <= RunSlack) {
                // A whole block at once; the next run writes over the rest.
                for (int k = 0; k < RunSlack; ++k) out[k] = colour;
            } else {
                for (int k = 0; k < run.pure; ++k) out[k] = colour;
            }
            out += run.pure;
        }
        if (run.blend != 0) *out++ = blended[c];
    }
}

// How many target pixels just before `at` (an entry of start[]) also show
// the screen pixel that begins there: 1 when the one before is blended.
int blendedBefore(const std::vector<Share>& shares, int origin, int at) {
    const int d = at - origin - 1;
    return d >= 0 && shares[static_cast<size_t>(d)].weight < 256 ? 1 : 0;
}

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

    // The rows scaled across, two at a time: a blended target row needs the
    // screen row on either side of it.
    static std::vector<uint32_t> Lines;
    const size_t stride = width + RunSlack;
    if (Lines.size() < 2 * stride) Lines.resize(2 * stride);
    int lineRow[2] = {-1, -1};
    int older = 0;
    auto scaledRow = [&](int row) -> const uint32_t* {
        for (int slot = 0; slot < 2; ++slot) {
            if (lineRow[slot] != row) continue;
            older = 1 - slot;
            return Lines.data() + slot * stride;
        }
        const int slot = older;
        older = 1 - older;
        lineRow[slot] = row;
        uint32_t* line = Lines.data() + slot * stride;
        sharpRow(screen, colours, map, row, x0, x1, line);
        return line;
    };

    const Share* rows = map.rowShares.data() - map.pictureY;
    int copyFrom = -1;  // the target row above, when it is the same whole screen row
    for (int y = y0; y < y1; ++y) {
        const Share share = rows[y];
        uint32_t* out = target + static_cast<ptrdiff_t>(y) * pitch + x0;
        if (share.weight == 256) {
            const bool same = copyFrom >= 0 && rows[copyFrom].weight == 256 &&
                              rows[copyFrom].source == share.source;
            const uint32_t* from = same ? target + static_cast<ptrdiff_t>(copyFrom) * pitch + x0
                                        : scaledRow(share.source);
            std::memcpy(out, from, width * sizeof(uint32_t));
            copyFrom = y;
            continue;
        }
        const uint32_t* upper = scaledRow(share.source);
        const uint32_t* lower = scaledRow(share.source + 1);
        blendRows(upper, lower, share.weight, out, width);
        copyFrom = -1;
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
    if (scaling == Scaling::Integer) {
        // k across, round(1.2 k) down, for the largest k that fits.
        for (int k = std::min(width / ScreenWidth, height / ScreenHeight); k >= 1; --k) {
            const int down = (12 * k + 5) / 10;
            if (down * ScreenHeight > height) continue;
            const int w = k * ScreenWidth;
            const int h = down * ScreenHeight;
            return TargetRect{(width - w) / 2, (height - h) / 2, w, h};
        }
        // Smaller than the screen itself: as large as 4:3 allows.
    }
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
        fillColumnRuns(map);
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
    const int top = firstChangedRow(screen, previous, 0, ScreenHeight);
    if (top == ScreenHeight) return ScreenRect{};
    const int bottom = endOfChangedRows(screen, previous, top + 1, ScreenHeight);
    // The top row gives a first span; each further row only needs to be
    // looked at left and right of the span so far.
    const uint8_t* a = screen + top * ScreenWidth;
    const uint8_t* b = previous + top * ScreenWidth;
    int left = firstDifference(a, b, 0, ScreenWidth);
    int right = endOfDifferences(a, b, left, ScreenWidth);
    for (int y = top + 1; y < bottom; ++y) {
        a = screen + y * ScreenWidth;
        b = previous + y * ScreenWidth;
        const int first = firstDifference(a, b, 0, left);
        if (first >= 0) left = first;
        const int end = endOfDifferences(a, b, right, ScreenWidth);
        if (end >= 0) right = end;
    }
    return ScreenRect{left, top, right, std::max(bottom, top + 1)};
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
