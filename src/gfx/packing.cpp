/*
 * Turns run-length packed bytes into pixels and pixels into packed bytes, and builds complete PCX
 * and PCC files in memory. Unpacking takes one item at a time through readPackedItem; packing
 * gathers equal neighbours and leaves the choice between literal and run to appendItem. The file
 * makers put a header in front of rows packed one by one, and the PCX form ends with a palette.
 */
#include "gfx/packing.h"

#include <cstring>

size_t unpackRunLength(const uint8_t* packed, size_t packedSize, uint8_t* output, size_t outputSize,
                       size_t pixelTarget) {
    size_t position = 0;
    size_t produced = 0;
    PackedItem item{};
    while (produced < pixelTarget && readPackedItem(packed, packedSize, position, item)) {
        // Pixels past the end of the output are counted but not written, so the result can exceed
        // outputSize. With a target of 100 and 98 produced, a run of 63 gives 161.
        if (produced < outputSize) {
            const size_t room = outputSize - produced;
            std::memset(output + produced, item.value, item.count < room ? item.count : room);
        }
        produced += item.count;
    }
    return produced;
}

static void appendItem(std::vector<uint8_t>& out, uint8_t value, int count) {
    // Three pixels of colour 7 become 195, 7; one of colour 200 becomes 193, 200, and one of
    // colour 192 stays a single byte. The count must be 1 to 63 to fit the run byte.
    if (count == 1 && value <= LargestLiteral) {
        out.push_back(value);
    } else {
        out.push_back(static_cast<uint8_t>(LargestLiteral + count));
        out.push_back(value);
    }
}

std::vector<uint8_t> packRunLength(const uint8_t* pixels, size_t count) {
    std::vector<uint8_t> out;
    out.reserve(count + count / 8 + 2);
    size_t i = 0;
    while (i < count) {
        const uint8_t value = pixels[i];
        int run = 1;
        // A longer stretch is split: 100 equal pixels give a run of 63 and one of 37, with the run
        // bytes 255 and 229.
        while (i + run < count && run < LongestRun && pixels[i + run] == value) {
            ++run;
        }
        appendItem(out, value, run);
        i += static_cast<size_t>(run);
    }
    return out;
}

// Low byte first: 319 is stored as 63, 1. The vector must already reach past offset + 1, as
// nothing is appended.
static void putWord(std::vector<uint8_t>& file, size_t offset, int value) {
    file[offset] = static_cast<uint8_t>(value & 0xFF);
    file[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// A PC Paintbrush header for an 8-bit, one-plane picture of width x height,
// packed row by row (so that other readers of the format accept the files).
static std::vector<uint8_t> makeHeader(int width, int height) {
    std::vector<uint8_t> file(PackedHeaderBytes, 0);
    file[0] = 10;  // manufacturer
    file[1] = 5;   // version with 256-colour palette
    file[2] = 1;   // run-length encoding
    file[3] = 8;   // bits per pixel
    putWord(file, PccXminOffset, 0);
    putWord(file, PccYminOffset, 0);
    // The limits are inclusive, so the last column is stored; loadPccPicture adds the 1 back.
    putWord(file, PccXmaxOffset, width - 1);
    putWord(file, PccYmaxOffset, height - 1);
    putWord(file, 12, 72);                   // horizontal resolution
    putWord(file, 14, 72);                   // vertical resolution
    file[65] = 1;                            // planes
    putWord(file, 66, width + (width & 1));  // bytes per line, even
    putWord(file, 68, 1);                    // palette type: colour
    return file;
}

// Packs each row on its own: runs never cross a row end.
static void appendRows(std::vector<uint8_t>& file, const uint8_t* pixels, int width, int height) {
    for (int row = 0; row < height; ++row) {
        // A 320-pixel row of one colour takes 12 bytes: five runs of 63 and one of 5.
        const std::vector<uint8_t> packed =
            packRunLength(pixels + static_cast<size_t>(row) * width, static_cast<size_t>(width));
        file.insert(file.end(), packed.begin(), packed.end());
    }
}

std::vector<uint8_t> makePcxFile(const uint8_t* pixels, const uint8_t* palette8Bit) {
    std::vector<uint8_t> file = makeHeader(320, 200);
    appendRows(file, pixels, 320, 200);
    // Marker and palette must come last, because loadPcxPicture finds the palette by counting 768
    // bytes back from the file's end.
    file.push_back(PcxPaletteMarker);
    file.insert(file.end(), palette8Bit, palette8Bit + PcxPaletteBytes);
    return file;
}

std::vector<uint8_t> makePcxFileFrom6Bit(const uint8_t* pixels, const uint8_t* palette6Bit) {
    uint8_t wide[PcxPaletteBytes];
    for (int i = 0; i < PcxPaletteBytes; ++i) {
        // Values above 63 are clamped first, as they would not fit a byte: 64 would widen to 260
        // and wrap to 4. In range, 32 widens to 130, which narrows back to 32.
        wide[i] = widenPaletteComponent(palette6Bit[i] > 63 ? 63 : palette6Bit[i]);
    }
    return makePcxFile(pixels, wide);
}

std::vector<uint8_t> makePccFile(const uint8_t* pixels, int width, int height) {
    std::vector<uint8_t> file = makeHeader(width, height);
    appendRows(file, pixels, width, height);
    return file;
}
