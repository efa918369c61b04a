// The run-length packing of PCX pictures and PCC cut-outs, in both directions.
//
// The packed stream is read byte by byte. A byte of 0..192 is one pixel of
// that colour; a byte b of 193..255 starts a run: the next byte v follows and
// b - 192 pixels (1..63) of colour v are produced. Pixels come in display
// order with no regard to row ends.
//
// PCX picture file: a 128-byte header (not used by the loader), the packed
// 320 x 200 pixels, and the last 768 bytes a palette of 8-bit components
// (preceded by the marker byte 12, which the loader never reaches).
// PCC cut-out file: a 128-byte header with Xmin, Ymin, Xmax, Ymax as 16-bit
// little-endian values at offsets 4, 6, 8, 10, then the packed pixels of the
// (Xmax - Xmin + 1) x (Ymax - Ymin + 1) rectangle, rows of exactly that width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint8_t LargestLiteral = 192;
constexpr int LongestRun = 63;
constexpr int PackedHeaderBytes = 128;
constexpr int PcxPaletteBytes = 768;
constexpr int PcxFixedBytes = PackedHeaderBytes + PcxPaletteBytes;  // 896
constexpr uint8_t PcxPaletteMarker = 12;
constexpr int PccXminOffset = 4;
constexpr int PccYminOffset = 6;
constexpr int PccXmaxOffset = 8;
constexpr int PccYmaxOffset = 10;

// One unit of the packed stream: `count` pixels of colour `value`.
struct PackedItem {
    uint8_t value;
    uint8_t count;
};

// Reads the literal or run at `position` of the packed bytes and moves
// `position` past it. Returns false, leaving `position` as it was, when the
// bytes end before the item is complete.
inline bool readPackedItem(const uint8_t* packed, size_t size, size_t& position, PackedItem& item) {
    if (position >= size) {
        return false;
    }
    const uint8_t first = packed[position];
    if (first <= LargestLiteral) {
        item = PackedItem{first, 1};
        position += 1;
        return true;
    }
    if (position + 1 >= size) {
        return false;
    }
    item = PackedItem{packed[position + 1], static_cast<uint8_t>(first - LargestLiteral)};
    position += 2;
    return true;
}

// Unpacks into `output` from its offset 0 until at least `pixelTarget` pixels
// have been produced (a run that passes the target is still written whole).
// Never reads past `packedSize` bytes nor writes past `outputSize` bytes.
// Returns the number of pixels produced.
size_t unpackRunLength(const uint8_t* packed, size_t packedSize, uint8_t* output, size_t outputSize,
                       size_t pixelTarget);

// Packs `count` pixels. Runs are at most 63 long; a single pixel of colour
// 193..255 is packed as a run of 1, since that byte alone would start a run.
std::vector<uint8_t> packRunLength(const uint8_t* pixels, size_t count);

// 8-bit component of a PCX palette to the 6-bit one of the game (truncating).
constexpr uint8_t narrowPaletteComponent(uint8_t eightBit) {
    return static_cast<uint8_t>(eightBit * 63 / 255);
}
// 6-bit component (0..63) to the smallest 8-bit one that narrows back to it.
constexpr uint8_t widenPaletteComponent(uint8_t sixBit) {
    return static_cast<uint8_t>((sixBit * 255 + 62) / 63);
}

// A complete PCX file of a 320 x 200 picture (64000 pixels) with a palette of
// 768 bytes of 8-bit components.
std::vector<uint8_t> makePcxFile(const uint8_t* pixels, const uint8_t* palette8Bit);
// The same with a palette of 6-bit components (0..63), widened for the file.
std::vector<uint8_t> makePcxFileFrom6Bit(const uint8_t* pixels, const uint8_t* palette6Bit);

// A complete PCC file of a width x height cut-out, its pixels row by row.
std::vector<uint8_t> makePccFile(const uint8_t* pixels, int width, int height);
