#include "platform/sdl/sdl_scaling.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define HAS_WIDE_LANES 1
#include <immintrin.h>
#endif

namespace {

// The plain loops run on the widest lanes the processor has (chosen when
// the program loads), else on the baseline's.
#if defined(HAS_WIDE_LANES) && !defined(__clang__)
#define BEST_LANES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define BEST_LANES
#endif

// Loops written for 512-bit lanes, run only where ScaleMap::wideLanes says.
#define WIDE_LANES __attribute__((target("avx512f,avx512bw")))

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

// From the column shares: each column's blend weight, and the blocks.
void fillColumnBlocks(ScaleMap& map) {
    std::fill(std::begin(map.blendWeights), std::end(map.blendWeights), uint16_t{256});
    map.columnsBlend = false;
    for (const Share& share : map.columnShares) {
        if (share.weight == 256) continue;
        map.columnsBlend = true;
        for (int byte = 0; byte < 4; ++byte)
            map.blendWeights[4 * share.source + byte] = share.weight;
    }
    for (int c = 0; c < ScreenWidth + ShareBlock; ++c) {
        const uint16_t weight = c < ScreenWidth ? map.blendWeights[4 * c] : 256;
        const uint64_t w = weight < 256 ? weight : 255;
        map.columnPairs[c] = (w | (256 - w) << 8) * 0x0001000100010001u;
    }
    const int blocks = (map.pictureWidth + ShareBlock - 1) / ShareBlock;
    map.blockColumn.assign(static_cast<size_t>(blocks), 0);
    map.blockPick.assign(static_cast<size_t>(blocks), {});
    for (int b = 0; b < blocks; ++b) {
        const int base = map.columnShares[static_cast<size_t>(b) * ShareBlock].source;
        map.blockColumn[static_cast<size_t>(b)] = static_cast<uint16_t>(base);
        for (int k = 0; k < ShareBlock; ++k) {
            // The last block repeats the picture's last pixel.
            const int x = std::min(b * ShareBlock + k, map.pictureWidth - 1);
            const Share share = map.columnShares[static_cast<size_t>(x)];
            const int pick = share.source - base;
            if (pick >= ShareBlock) {
                map.blockColumn.clear();
                map.blockPick.clear();
                return;
            }
            map.blockPick[static_cast<size_t>(b)][static_cast<size_t>(k)] =
                static_cast<uint32_t>(share.weight == 256 ? pick : pick + ShareBlock);
        }
    }
}

// The part of each screen row that target columns x0 .. x1 - 1 (picture
// columns p0 .. p1 - 1) show, the same for every row.
struct RowSpan {
    int p0;
    int p1;
    int b0;  // the blocks that hold p0 and p1 - 1
    int b1;
    int first;  // the first column read
    int last;   // the last column a block reads
    int shown;  // one past the last column a target pixel shows
};

RowSpan rowSpan(const ScaleMap& map, int x0, int x1) {
    RowSpan span{};
    span.p0 = x0 - map.pictureX;
    span.p1 = x1 - map.pictureX;
    span.b0 = span.p0 / ShareBlock;
    span.b1 = (span.p1 - 1) / ShareBlock;
    const Share* shares = map.columnShares.data();
    span.shown = shares[span.p1 - 1].source + 1;
    if (map.blockColumn.empty()) {
        span.first = shares[span.p0].source;
        span.last = span.shown - 1;
    } else {
        span.first = map.blockColumn[static_cast<size_t>(span.b0)];
        span.last = map.blockColumn[static_cast<size_t>(span.b1)] + ShareBlock - 1;
    }
    return span;
}

// Screen row `y` through the palette into `line`, indexed by column: the
// columns the span shows and the one after them, which blends read; the
// rest up to the last column a block reads, and the one after, as 0.
void convertRow(const uint8_t* screen, const uint32_t* colours, const RowSpan& span, int y,
                uint32_t* line) {
    const int end = std::min(span.shown + 1, ScreenWidth);
    convertPixels(screen + y * ScreenWidth + span.first, colours, line + span.first,
                  end - span.first);
    std::fill(line + end, line + span.last + 2, 0);
}

// `count` pixels of `upper` with `weight` (of 256) and `lower` with the
// rest, byte by byte: a w + b (256 - w) = 256 b + (a - b) w, and as the sum
// fits in 16 bits, the loop runs on 16-bit lanes with one product.
BEST_LANES void blendRowsOneByOne(const uint32_t* upper, const uint32_t* lower, uint32_t weight,
                                  uint32_t* out, size_t count) {
    const uint8_t* __restrict a = reinterpret_cast<const uint8_t*>(upper);
    const uint8_t* __restrict b = reinterpret_cast<const uint8_t*>(lower);
    uint8_t* __restrict to = reinterpret_cast<uint8_t*>(out);
    const uint16_t w = static_cast<uint16_t>(weight);
    for (size_t i = 0; i < 4 * count; ++i) {
        const uint16_t sum = static_cast<uint16_t>((b[i] << 8) + (a[i] - b[i]) * w + 128);
        to[i] = static_cast<uint8_t>(sum >> 8);
    }
}

// The blended pixel of each column of `line` with the next, by the
// column's weight, into `blended`, the rest up to the last column a block
// reads as 0.
BEST_LANES void blendColumnsOneByOne(const ScaleMap& map, const RowSpan& span, const uint32_t* line,
                                     uint32_t* blended) {
    const int end = std::min(span.shown, ScreenWidth);
    const uint8_t* __restrict a = reinterpret_cast<const uint8_t*>(line + span.first);
    const uint8_t* __restrict b = reinterpret_cast<const uint8_t*>(line + span.first + 1);
    const uint16_t* __restrict w = map.blendWeights + 4 * span.first;
    uint8_t* __restrict to = reinterpret_cast<uint8_t*>(blended + span.first);
    const int bytes = 4 * (end - span.first);
    for (int i = 0; i < bytes; ++i) {
        const uint16_t sum = static_cast<uint16_t>((b[i] << 8) + (a[i] - b[i]) * w[i] + 128);
        to[i] = static_cast<uint8_t>(sum >> 8);
    }
    std::fill(blended + end, blended + span.last + 1, 0);
}

// Blocks b0 .. b1 of target pixels into `out`, each picked from the 16
// columns from its first and their blended pixels.
void pickBlocksOneByOne(const ScaleMap& map, int b0, int b1, const uint32_t* line,
                        const uint32_t* blended, uint32_t* out) {
    for (int b = b0; b <= b1; ++b) {
        const int base = map.blockColumn[static_cast<size_t>(b)];
        for (const uint32_t pick : map.blockPick[static_cast<size_t>(b)]) {
            *out++ = pick < ShareBlock ? line[base + pick] : blended[base + pick - ShareBlock];
        }
    }
}

#ifdef HAS_WIDE_LANES
// 16 pixels of `a` with their weights w and of `b` with 256 - w, with the
// products of blendRowsOneByOne: the bytes taken as signed (less 128), one
// multiply-add of unsigned weights and signed bytes gives
// w (a - 128) + (256 - w)(b - 128) = w a + (256 - w) b - 32768 in 16 bits.
// The weights hold w | (256 - w) << 8 for each byte, w below 256:
// `lowWeights` those of pixels 0, 1, 4, 5, ... (the low halves of the
// 16-byte lanes), `highWeights` those of pixels 2, 3, 6, 7, ...
WIDE_LANES inline __m512i blendSixteen(__m512i a, __m512i b, __m512i lowWeights,
                                       __m512i highWeights) {
    const __m512i flip = _mm512_set1_epi8(static_cast<char>(0x80));
    const __m512i half = _mm512_set1_epi16(128);
    a = _mm512_xor_si512(a, flip);
    b = _mm512_xor_si512(b, flip);
    __m512i low = _mm512_maddubs_epi16(lowWeights, _mm512_unpacklo_epi8(a, b));
    __m512i high = _mm512_maddubs_epi16(highWeights, _mm512_unpackhi_epi8(a, b));
    low = _mm512_srai_epi16(_mm512_add_epi16(low, half), 8);
    high = _mm512_srai_epi16(_mm512_add_epi16(high, half), 8);
    return _mm512_xor_si512(_mm512_packs_epi16(low, high), flip);
}

// The lanes of the first `count` of 16 pixels.
__mmask16 firstLanes(int count) {
    return count >= ShareBlock ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << count) - 1);
}

// blendRowsOneByOne, 16 pixels at a time.
WIDE_LANES void blendRowsAtOnce(const uint32_t* upper, const uint32_t* lower, uint32_t weight,
                                uint32_t* out, size_t count) {
    const __m512i weights = _mm512_set1_epi16(static_cast<int16_t>(weight | (256 - weight) << 8));
    for (size_t x = 0; x < count; x += ShareBlock) {
        const __mmask16 lanes = firstLanes(static_cast<int>(count - x));
        const __m512i pixels =
            blendSixteen(_mm512_maskz_loadu_epi32(lanes, upper + x),
                         _mm512_maskz_loadu_epi32(lanes, lower + x), weights, weights);
        _mm512_mask_storeu_epi32(out + x, lanes, pixels);
    }
}

// blendColumnsOneByOne, 16 columns at a time.
WIDE_LANES void blendColumnsAtOnce(const ScaleMap& map, const RowSpan& span, const uint32_t* line,
                                   uint32_t* blended) {
    const int end = std::min(span.shown, ScreenWidth);
    // Which of 16 columns' weight pairs each half lane takes.
    const __m512i low = _mm512_set_epi64(13, 12, 9, 8, 5, 4, 1, 0);
    const __m512i high = _mm512_set_epi64(15, 14, 11, 10, 7, 6, 3, 2);
    for (int c = span.first; c < end; c += ShareBlock) {
        const __mmask16 lanes = firstLanes(end - c);
        const __m512i first = _mm512_loadu_si512(map.columnPairs + c);
        const __m512i second = _mm512_loadu_si512(map.columnPairs + c + 8);
        const __m512i pixels = blendSixteen(_mm512_maskz_loadu_epi32(lanes, line + c),
                                            _mm512_maskz_loadu_epi32(lanes, line + c + 1),
                                            _mm512_permutex2var_epi64(first, low, second),
                                            _mm512_permutex2var_epi64(first, high, second));
        _mm512_mask_storeu_epi32(blended + c, lanes, pixels);
    }
    std::fill(blended + end, blended + span.last + 1, 0);
}

// pickBlocksOneByOne, a block at a time: one permute of 16 lanes from two
// tables of 16.
WIDE_LANES void pickBlocksAtOnce(const ScaleMap& map, int b0, int b1, const uint32_t* line,
                                 const uint32_t* blended, uint32_t* out) {
    for (int b = b0; b <= b1; ++b) {
        const int base = map.blockColumn[static_cast<size_t>(b)];
        const __m512i pure = _mm512_loadu_si512(line + base);
        const __m512i mixed = _mm512_loadu_si512(blended + base);
        const __m512i pick = _mm512_loadu_si512(map.blockPick[static_cast<size_t>(b)].data());
        _mm512_storeu_si512(out, _mm512_permutex2var_epi32(pure, pick, mixed));
        out += ShareBlock;
    }
}
#endif

void blendRows(const ScaleMap& map, const uint32_t* upper, const uint32_t* lower, uint32_t weight,
               uint32_t* out, size_t count) {
#ifdef HAS_WIDE_LANES
    if (map.wideLanes) return blendRowsAtOnce(upper, lower, weight, out, count);
#endif
    blendRowsOneByOne(upper, lower, weight, out, count);
}

void blendColumns(const ScaleMap& map, const RowSpan& span, const uint32_t* line,
                  uint32_t* blended) {
#ifdef HAS_WIDE_LANES
    if (map.wideLanes) return blendColumnsAtOnce(map, span, line, blended);
#endif
    blendColumnsOneByOne(map, span, line, blended);
}

// A row's target pixels from its colours and blended pixels, into `out`
// from the start of block b0 (from p0 when the map has no blocks).
void pickRow(const ScaleMap& map, const RowSpan& span, const uint32_t* line,
             const uint32_t* blended, uint32_t* out) {
    if (map.blockColumn.empty()) {
        const Share* shares = map.columnShares.data();
        for (int p = span.p0; p < span.p1; ++p) {
            const Share share = shares[p];
            *out++ = share.weight == 256 ? line[share.source] : blended[share.source];
        }
        return;
    }
#ifdef HAS_WIDE_LANES
    if (map.wideLanes) return pickBlocksAtOnce(map, span.b0, span.b1, line, blended, out);
#endif
    pickBlocksOneByOne(map, span.b0, span.b1, line, blended, out);
}

using Chunk = uint32_t __attribute__((vector_size(64)));
constexpr size_t ChunkPixels = sizeof(Chunk) / sizeof(uint32_t);

// `count` target rows from `out` on, each a copy of the `width` pixels of
// `line`: a stretch of pixels at a time, read once and written to every
// row. The last stretch ends at the end of the row, over the one before.
BEST_LANES void fillRows(const uint32_t* line, size_t width, uint32_t* out, int pitch, int count) {
    if (width < ChunkPixels) {
        for (int row = 0; row < count; ++row) {
            std::memcpy(out + static_cast<ptrdiff_t>(row) * pitch, line, width * sizeof(uint32_t));
        }
        return;
    }
    for (size_t x = 0; x < width; x += ChunkPixels) {
        const size_t at = std::min(x, width - ChunkPixels);
        Chunk pixels;
        std::memcpy(&pixels, line + at, sizeof pixels);
        for (int row = 0; row < count; ++row) {
            std::memcpy(out + static_cast<ptrdiff_t>(row) * pitch + at, &pixels, sizeof pixels);
        }
    }
}

// How many target pixels just before `at` (an entry of start[]) also show
// the screen pixel that begins there: 1 when the one before is blended.
int blendedBefore(const std::vector<Share>& shares, int origin, int at) {
    const int d = at - origin - 1;
    return d >= 0 && shares[static_cast<size_t>(d)].weight < 256 ? 1 : 0;
}

// One past the last target row, from `y` on, that needs no screen row
// beyond `last`.
int endOfBand(const ScaleMap& map, int y, int y1, int last) {
    if (last + 1 >= ScreenHeight) return y1;
    int end = map.rowStart[last + 1];
    // The row before may blend `last` with the row after it.
    if (end > y && map.rowShares[static_cast<size_t>(end - 1 - map.pictureY)].weight < 256) --end;
    return std::clamp(end, y + 1, y1);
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
    const RowSpan span = rowSpan(map, x0, x1);
    const int offset = map.blockColumn.empty() ? 0 : span.p0 - span.b0 * ShareBlock;

    // A band of target rows at a time: every screen row the band shows
    // through the palette, then their blended columns, then their target
    // pixels picked across, then the target rows from those. Each stage
    // reads what the one before stored a while ago: read back at once, short
    // rows would wait for the stores to land.
    const size_t stride = width + 2 * ShareBlock;
    const size_t lineStride = static_cast<size_t>(span.last) + 2;
    const int bandRows = std::clamp(static_cast<int>(8192 / stride), 2, 64);
    static std::vector<uint32_t> Lines;
    static std::vector<uint32_t> Blends;
    static std::vector<uint32_t> Scaled;
    auto room = [](std::vector<uint32_t>& buffer, size_t size) {
        if (buffer.size() < size) buffer.resize(size);
        return buffer.data();
    };
    uint32_t* lines = room(Lines, bandRows * lineStride);
    uint32_t* blends = map.columnsBlend ? room(Blends, bandRows * lineStride) : lines;
    uint32_t* scaled = room(Scaled, bandRows * stride);
    const Share* rows = map.rowShares.data() - map.pictureY;
    for (int y = y0; y < y1;) {
        const int s0 = rows[y].source;
        const int end = endOfBand(map, y, y1, s0 + bandRows - 1);
        const int count = rows[end - 1].source + (rows[end - 1].weight < 256 ? 1 : 0) - s0 + 1;
        for (int k = 0; k < count; ++k) {
            convertRow(screen, colours, span, s0 + k, lines + k * lineStride);
        }
        if (map.columnsBlend) {
            for (int k = 0; k < count; ++k) {
                blendColumns(map, span, lines + k * lineStride, blends + k * lineStride);
            }
        }
        for (int k = 0; k < count; ++k) {
            pickRow(map, span, lines + k * lineStride, blends + k * lineStride,
                    scaled + k * stride);
        }
        while (y < end) {
            const Share share = rows[y];
            uint32_t* out = target + static_cast<ptrdiff_t>(y) * pitch + x0;
            const uint32_t* upper = scaled + (share.source - s0) * stride + offset;
            if (share.weight < 256) {
                blendRows(map, upper, upper + stride, share.weight, out, width);
                ++y;
                continue;
            }
            int same = 1;
            while (y + same < end && rows[y + same] == share) ++same;
            fillRows(upper, width, out, pitch, same);
            y += same;
        }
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
        fillColumnBlocks(map);
#ifdef HAS_WIDE_LANES
        map.wideLanes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#endif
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

BEST_LANES ScreenRect changedRect(const uint8_t* screen, const uint8_t* previous) {
    // One pass over both screens: the differences of each row, gathered in
    // one row for the columns, and whether the row has any.
    using Bytes = uint8_t __attribute__((vector_size(64)));
    using Words = uint64_t __attribute__((vector_size(64)));
    constexpr int Stretches = ScreenWidth / static_cast<int>(sizeof(Bytes));
    static_assert(ScreenWidth % sizeof(Bytes) == 0);
    Bytes columns[Stretches] = {};
    int top = -1;
    int bottom = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        Bytes row = {};
        for (int k = 0; k < Stretches; ++k) {
            Bytes one;
            Bytes other;
            std::memcpy(&one, screen + y * ScreenWidth + k * sizeof(Bytes), sizeof one);
            std::memcpy(&other, previous + y * ScreenWidth + k * sizeof(Bytes), sizeof other);
            const Bytes differs = one ^ other;
            columns[k] |= differs;
            row |= differs;
        }
        const Words words = reinterpret_cast<Words>(row);
        uint64_t any = 0;
        for (int k = 0; k < 8; ++k) any |= words[k];
        if (any == 0) continue;
        if (top < 0) top = y;
        bottom = y + 1;
    }
    if (top < 0) return ScreenRect{};
    uint64_t differs[ScreenWidth / 8];
    std::memcpy(differs, columns, sizeof differs);
    int first = 0;
    while (differs[first] == 0) ++first;
    int last = ScreenWidth / 8 - 1;
    while (differs[last] == 0) --last;
    // Column 8k + j is byte j of word k, its bits 8j .. 8j + 7.
    return ScreenRect{8 * first + __builtin_ctzll(differs[first]) / 8, top,
                      8 * last + 8 - __builtin_clzll(differs[last]) / 8, bottom};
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
