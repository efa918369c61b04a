#include "platform/sdl/sdl_scaling.h"

#include <algorithm>
#include <cstring>

namespace {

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

}  // namespace

TargetRect pictureArea(int targetWidth, int targetHeight) {
    TargetRect rect{0, 0, std::max(targetWidth, 0), std::max(targetHeight, 0)};
    if (int64_t{rect.width} * 3 > int64_t{rect.height} * 4) {
        rect.width = static_cast<int>(int64_t{rect.height} * 4 / 3);
        rect.x = (targetWidth - rect.width) / 2;
    } else {
        rect.height = static_cast<int>(int64_t{rect.width} * 3 / 4);
        rect.y = (targetHeight - rect.height) / 2;
    }
    return rect;
}

void setUpScaleMap(ScaleMap& map, int targetWidth, int targetHeight) {
    const TargetRect picture = pictureArea(targetWidth, targetHeight);
    map.targetWidth = targetWidth;
    map.targetHeight = targetHeight;
    map.pictureX = picture.x;
    map.pictureY = picture.y;
    map.pictureWidth = picture.width;
    map.pictureHeight = picture.height;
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
