/*
 * Loads raw, PCX and PCC picture files into pages and unpacks the packed ones. A PCX picture is
 * read and unpacked in one call; a cut-out takes two, loadPccPicture for its size and packed
 * bytes, then decodePccToRect to draw it. The packed bytes of a cut-out must stay untouched on
 * their page between the two. Unusable files are passed over without a report to the caller.
 */
#include "gfx/pictures.h"

#include "gfx/packing.h"
#include "gfx/palette.h"
#include "platform/platform.h"

int16_t PccWidth = 0;
int16_t PccHeight = 0;
uint16_t PccPixelCount = 0;

// Length of the file, or -1 when it cannot be read.
static long fileLength(const char* name) {
    // Asks for zero bytes: the callers here rely on platformReadFile returning the length of the
    // whole file, not the number of bytes read.
    uint8_t unused = 0;
    return platformReadFile(name, 0, &unused, 0);
}

// Low byte first: the bytes 63, 1 give 319.
static uint16_t readWord(const uint8_t* bytes, int offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void loadRawPicture(PageId page, const char* name) {
    uint8_t* target = offscreenPageOf(page);
    if (target == nullptr) {
        fileLength(name);
        return;
    }
    platformReadFile(name, 0, target, SurfaceBytes);
}

void loadPcxPicture(PageId scratch, PageId destination, const char* name, uint8_t withPalette) {
    const long length = fileLength(name);
    // Also catches the -1 of an unreadable file. Without this test the subtraction below would go
    // negative and turn into a huge size.
    if (length < PcxFixedBytes) {
        return;
    }
    const size_t packedLength = static_cast<size_t>(length - PcxFixedBytes);
    // The scratch page must not be the destination too: unpacking would overwrite packed bytes it
    // has yet to read.
    uint8_t* packed = offscreenPageOf(scratch);
    if (packed != nullptr) {
        platformReadFile(name, PackedHeaderBytes, packed,
                         packedLength < SurfaceBytes ? packedLength : SurfaceBytes);
    }
    if (withPalette == 1) {
        uint8_t palette[PcxPaletteBytes];
        // LoadedPalette is touched only when this second read reports the same length as the
        // first, so a failed read leaves the old colours whole.
        if (platformReadFile(name, static_cast<size_t>(length - PcxPaletteBytes), palette,
                             sizeof palette) == length) {
            for (int i = 0; i < PcxPaletteBytes; ++i) {
                LoadedPalette.rgb[i] = narrowPaletteComponent(palette[i]);
            }
        }
    }
    if (packed != nullptr) {
        // The packed data ends where the scratch page ends; if the file held
        // less, unpacking goes on through what the page held after it.
        unpackRunLength(packed, SurfaceBytes, surfaceOf(destination), SurfaceBytes, SurfaceBytes);
    }
}

void loadPccPicture(PageId page, const char* name) {
    uint8_t header[PackedHeaderBytes];
    const long length = platformReadFile(name, 0, header, sizeof header);
    if (length < PackedHeaderBytes) {
        return;
    }
    const uint16_t xMin = readWord(header, PccXminOffset);
    const uint16_t yMin = readWord(header, PccYminOffset);
    const uint16_t xMax = readWord(header, PccXmaxOffset);
    const uint16_t yMax = readWord(header, PccYmaxOffset);
    // Both limits count: 10 to 25 is 16 wide. The arithmetic wraps at 16 bits, and a size above
    // 32767 comes out negative.
    PccWidth = static_cast<int16_t>(static_cast<uint16_t>(xMax - xMin + 1));
    PccHeight = static_cast<int16_t>(static_cast<uint16_t>(yMax - yMin + 1));
    // In 32 bits: two 16-bit values would be multiplied as int and overflow.
    PccPixelCount = static_cast<uint16_t>(static_cast<uint32_t>(static_cast<uint16_t>(PccWidth)) *
                                          static_cast<uint16_t>(PccHeight));
    uint8_t* target = offscreenPageOf(page);
    // The size values are already set here, even when the page is not an off-screen one and no
    // pixels are read.
    if (target != nullptr) {
        platformReadFile(name, PackedHeaderBytes, target, SurfaceBytes);
    }
}

void decodePccToRect(PageId source, PageId destination, uint16_t pixelCount, int16_t width,
                     int16_t x, int16_t y) {
    const uint8_t* packed = offscreenPageOf(source);
    if (packed == nullptr || width < 1) {
        return;
    }
    uint8_t* to = surfaceOf(destination);
    // The step from the end of one row to the start of the next. With width 16 at (10, 2), writing
    // starts at 650, reaches 666 after a row and goes on at 970, which is (10, 3).
    const long rowSkip = SurfaceWidth - width;
    long write = static_cast<long>(y) * SurfaceWidth + x;
    int column = 0;
    size_t position = 0;
    uint32_t produced = 0;
    PackedItem item{};
    // The target is checked between items only, so a last run that passes pixelCount is still
    // drawn whole.
    while (produced < pixelCount && readPackedItem(packed, SurfaceBytes, position, item)) {
        produced += item.count;
        for (int i = 0; i < item.count; ++i) {
            // Pixels outside the surface are dropped but still advance the position, so those
            // after them land in their proper places.
            if (write >= 0 && write < SurfaceBytes) {
                to[write] = item.value;
            }
            ++write;
            if (++column == width) {
                column = 0;
                write += rowSkip;
            }
        }
    }
}

void resetPccValues() {
    PccWidth = 0;
    PccHeight = 0;
    PccPixelCount = 0;
}
