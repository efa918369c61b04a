#include "gfx/pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/packing.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "platform/headless/headless.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct PicturesTest : ::testing::Test {
    TempDir dir;

    void SetUp() override {
        HeadlessConfig config;
        config.dataDir = dir.path;
        startHeadless(config);
        resetPages();
        resetPalettes();
        resetPccValues();
    }

    void put(const char* name, const Bytes& bytes) { writeBytes(dir.file(name), bytes); }

    static Bytes snapshot(PageId page) {
        const uint8_t* s = surfaceOf(page);
        return Bytes(s, s + SurfaceBytes);
    }
    static Bytes filled(uint8_t colour) { return Bytes(SurfaceBytes, colour); }
    static uint8_t at(PageId page, int x, int y) { return surfaceOf(page)[y * 320 + x]; }

    static Bytes picture(int seed) {
        Bytes pixels(SurfaceBytes);
        for (int i = 0; i < SurfaceBytes; ++i) {
            pixels[i] = static_cast<uint8_t>((i / 320) * 3 + (i % 320) / 40 + seed);
        }
        return pixels;
    }

    // Byte by byte: g++ 12 sees an overflow that is not there in the block
    // copies of vector::insert after a fixed-size header.
    static void append(Bytes& file, const Bytes& more) {
        for (uint8_t byte : more) file.push_back(byte);
    }

    // A PCC file with the header's rectangle given directly and any data.
    static Bytes pccFile(int xMin, int yMin, int xMax, int yMax, const Bytes& data) {
        Bytes file(128, 0);
        const int fields[] = {xMin, yMin, xMax, yMax};
        for (int i = 0; i < 4; ++i) {
            file[4 + 2 * i] = static_cast<uint8_t>(fields[i] & 0xFF);
            file[5 + 2 * i] = static_cast<uint8_t>((fields[i] >> 8) & 0xFF);
        }
        append(file, data);
        return file;
    }

    // A PCX file of header, the given packed bytes, the marker and a palette.
    static Bytes pcxFile(const Bytes& packed, const Bytes& palette8) {
        Bytes file(128, 0);
        append(file, packed);
        file.push_back(12);
        append(file, palette8);
        return file;
    }
};

TEST_F(PicturesTest, RawPictureFillsThePageFromItsStart) {
    const Bytes full = picture(1);
    put("FULL.PIC", full);
    loadRawPicture(1, "FULL.PIC");
    EXPECT_EQ(snapshot(1), full);

    // Half a picture replaces the top 100 rows only.
    fillPage(9, 2);
    put("HALF.PIC", Bytes(full.begin(), full.begin() + 32000));
    loadRawPicture(2, "HALF.PIC");
    const Bytes page = snapshot(2);
    EXPECT_EQ(Bytes(page.begin(), page.begin() + 32000), Bytes(full.begin(), full.begin() + 32000));
    EXPECT_EQ(Bytes(page.begin() + 32000, page.end()), Bytes(32000, 9));
}

TEST_F(PicturesTest, RawPictureIntoTheScreenOrAMissingFileChangesNothing) {
    put("FULL.PIC", picture(1));
    fillPage(4, 0);
    loadRawPicture(0, "FULL.PIC");
    EXPECT_EQ(snapshot(0), filled(4));

    fillPage(6, 3);
    loadRawPicture(3, "NONE.PIC");
    EXPECT_EQ(snapshot(3), filled(6));
}

TEST_F(PicturesTest, OversizedRawPictureIsCutShort) {
    Bytes big = picture(2);
    big.resize(70000, 99);
    put("BIG.PIC", big);
    loadRawPicture(1, "BIG.PIC");  // page 2 follows page 1
    loadRawPicture(5, "BIG.PIC");
    EXPECT_EQ(snapshot(1), picture(2));
    EXPECT_EQ(snapshot(5), picture(2));
    EXPECT_EQ(snapshot(2), filled(0));
}

TEST_F(PicturesTest, PcxPictureWithPalette) {
    const Bytes pixels = picture(3);
    Bytes palette8(768);
    for (int i = 0; i < 768; ++i) palette8[i] = static_cast<uint8_t>(i);
    palette8[0] = 255;
    palette8[1] = 128;
    palette8[2] = 3;
    put("TAV1.PCX", makePcxFile(pixels.data(), palette8.data()));

    fillPage(50, 0);
    const uint8_t* display = headlessDisplayPalette();
    const Bytes displayBefore(display, display + 768);
    loadPcxPicture(5, 1, "TAV1.PCX", 1);
    EXPECT_EQ(snapshot(1), pixels);
    EXPECT_EQ(LoadedPalette.rgb[0], 63);
    EXPECT_EQ(LoadedPalette.rgb[1], 31);
    EXPECT_EQ(LoadedPalette.rgb[2], 0);
    for (int i = 3; i < 768; ++i) ASSERT_EQ(LoadedPalette.rgb[i], i % 256 * 63 / 255) << i;
    // The display keeps its palette until applyPalette.
    EXPECT_EQ(Bytes(display, display + 768), displayBefore);
    EXPECT_EQ(snapshot(0), filled(50));

    // The destination may be the screen.
    loadPcxPicture(5, 0, "TAV1.PCX", 0);
    EXPECT_EQ(snapshot(0), pixels);
}

TEST_F(PicturesTest, PcxPaletteIsReadOnlyWithFlagOne) {
    Bytes palette8(768, 200);
    put("TAV2.PCX", makePcxFile(picture(0).data(), palette8.data()));
    for (uint8_t flag : {0, 2, 255}) {
        std::memset(LoadedPalette.rgb, 7, 768);
        loadPcxPicture(5, 1, "TAV2.PCX", flag);
        EXPECT_EQ(Bytes(LoadedPalette.rgb, LoadedPalette.rgb + 768), Bytes(768, 7)) << int(flag);
        EXPECT_EQ(snapshot(1), picture(0));
    }
}

TEST_F(PicturesTest, MissingOrShortPcxFileIsSkipped) {
    std::memset(LoadedPalette.rgb, 7, 768);
    fillPage(11, 1);
    fillPage(22, 5);
    put("SHORT.PCX", Bytes(895, 1));  // one byte short of header and palette
    for (const char* name : {"NONE.PCX", "SHORT.PCX"}) {
        loadPcxPicture(5, 1, name, 1);
        EXPECT_EQ(snapshot(1), filled(11)) << name;
        EXPECT_EQ(snapshot(5), filled(22)) << name;
        EXPECT_EQ(Bytes(LoadedPalette.rgb, LoadedPalette.rgb + 768), Bytes(768, 7)) << name;
    }
}

TEST_F(PicturesTest, ShortPcxDataUnpacksOnFromTheScratchPage) {
    // 100 pixels of colour 3; the marker byte 12 is the last packed byte, and
    // what follows in the scratch page (colour 9 literals) fills the rest.
    fillPage(9, 5);
    put("PART.PCX", pcxFile(Bytes(100, 3), Bytes(768, 0)));
    loadPcxPicture(5, 2, "PART.PCX", 0);
    const Bytes page = snapshot(2);
    EXPECT_EQ(Bytes(page.begin(), page.begin() + 100), Bytes(100, 3));
    EXPECT_EQ(page[100], 12);
    EXPECT_EQ(Bytes(page.begin() + 101, page.end()), Bytes(SurfaceBytes - 101, 9));
}

TEST_F(PicturesTest, DamagedPcxDataStaysInsideThePages) {
    // Packed data longer than the scratch page, all of it long runs: the
    // read is cut at 64000 bytes and the unpacking at 64000 pixels.
    Bytes packed;
    while (packed.size() < 80000) {
        packed.push_back(255);
        packed.push_back(17);
    }
    put("HUGE.PCX", pcxFile(packed, Bytes(768, 0)));
    fillPage(1, 3);  // page 3 follows the scratch page 2
    fillPage(2, 5);  // nothing follows page 5
    loadPcxPicture(2, 4, "HUGE.PCX", 0);
    EXPECT_EQ(snapshot(4), filled(17));
    EXPECT_EQ(snapshot(3), filled(1));
    EXPECT_EQ(snapshot(5), filled(2));

    // Runs of one from the scratch page give only 32000 pixels before its end,
    // the last byte being a run marker without its value byte: unpacking stops
    // there and the rest of the destination keeps its content.
    uint8_t* scratch = surfaceOf(5);
    for (int i = 0; i < SurfaceBytes; ++i) scratch[i] = (i % 2 == 1) ? 193 : 5;
    fillPage(66, 4);
    put("EMPTY.PCX", pcxFile(Bytes(), Bytes(768, 0)));  // packed data: the marker 12 alone
    loadPcxPicture(5, 4, "EMPTY.PCX", 0);
    const Bytes page = snapshot(4);
    EXPECT_EQ(page[0], 12);
    EXPECT_EQ(Bytes(page.begin() + 1, page.begin() + 32000), Bytes(31999, 5));
    EXPECT_EQ(Bytes(page.begin() + 32000, page.end()), Bytes(32000, 66));
}

TEST_F(PicturesTest, PccHeaderSetsTheCutOutSize) {
    put("BO1.PCC", pccFile(0, 0, 99, 49, Bytes(10, 4)));
    fillPage(8, 5);
    loadPccPicture(5, "BO1.PCC");
    EXPECT_EQ(PccWidth, 100);
    EXPECT_EQ(PccHeight, 50);
    EXPECT_EQ(PccPixelCount, 5000);
    const Bytes page = snapshot(5);
    EXPECT_EQ(Bytes(page.begin(), page.begin() + 10), Bytes(10, 4));
    EXPECT_EQ(Bytes(page.begin() + 10, page.end()), Bytes(SurfaceBytes - 10, 8));

    // Offsets in the header and a product past 65535 kept modulo 65536.
    put("BIG.PCC", pccFile(20, 10, 319, 239, Bytes()));
    loadPccPicture(5, "BIG.PCC");
    EXPECT_EQ(PccWidth, 300);
    EXPECT_EQ(PccHeight, 230);
    EXPECT_EQ(PccPixelCount, (300 * 230) % 65536);

    // Any other page reads the header but no data.
    fillPage(6, 0);
    put("BO2.PCC", pccFile(0, 0, 9, 9, Bytes(10, 4)));
    loadPccPicture(0, "BO2.PCC");
    EXPECT_EQ(PccWidth, 10);
    EXPECT_EQ(snapshot(0), filled(6));
}

TEST_F(PicturesTest, MissingOrShortPccFileKeepsEverything) {
    put("BO1.PCC", pccFile(0, 0, 99, 49, Bytes()));
    loadPccPicture(5, "BO1.PCC");
    put("SHORT.PCC", Bytes(127, 1));
    fillPage(3, 5);
    for (const char* name : {"NONE.PCC", "SHORT.PCC"}) {
        loadPccPicture(5, name);
        EXPECT_EQ(PccWidth, 100) << name;
        EXPECT_EQ(PccHeight, 50) << name;
        EXPECT_EQ(PccPixelCount, 5000) << name;
        EXPECT_EQ(snapshot(5), filled(3)) << name;
    }
}

TEST_F(PicturesTest, OversizedPccDataIsCutShort) {
    put("BIG.PCC", pccFile(0, 0, 9, 9, Bytes(70000, 5)));
    loadPccPicture(4, "BIG.PCC");  // page 5 follows page 4
    EXPECT_EQ(snapshot(4), filled(5));
    EXPECT_EQ(snapshot(5), filled(0));
}

TEST_F(PicturesTest, CutOutRoundTripsThroughTheUsualSequence) {
    const int width = 123;
    const int height = 45;
    Bytes pixels(width * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i / 9) * 11);
    put("BO3.PCC", makePccFile(pixels.data(), width, height));

    fillPage(0, 4);
    loadPccPicture(5, "BO3.PCC");
    decodePccToRect(5, 4, PccPixelCount, PccWidth, 0, 0);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool inside = x < width && y < height;
            ASSERT_EQ(at(4, x, y), inside ? pixels[y * width + x] : 0) << x << "," << y;
        }
    }
}

TEST_F(PicturesTest, DecodeWrapsRowsOfTheRectangle) {
    // Ten literal pixels 1..10, then an 11th (colour 11), then a run of 15.
    Bytes data;
    for (uint8_t v = 1; v <= 11; ++v) data.push_back(v);
    data.insert(data.end(), {192 + 4, 20});   // columns 1..4 of the second row
    data.insert(data.end(), {192 + 15, 30});  // a run of 15 from column 5
    std::memcpy(surfaceOf(5), data.data(), data.size());
    fillPage(0, 3);
    decodePccToRect(5, 3, 30, 10, 100, 20);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(at(3, 100 + k, 20), k + 1);
    EXPECT_EQ(at(3, 100, 21), 11);  // the 11th pixel starts the next row
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(at(3, 100 + k, 21), 20);
    for (int k = 5; k <= 9; ++k) EXPECT_EQ(at(3, 100 + k, 21), 30);
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(at(3, 100 + k, 22), 30);
    EXPECT_EQ(at(3, 110, 21), 0);
    EXPECT_EQ(at(3, 99, 21), 0);
    EXPECT_EQ(at(3, 100, 23), 0);
}

TEST_F(PicturesTest, DecodeWritesTheLastRunWhole) {
    const Bytes data = {7, 192 + 5, 8};
    std::memcpy(surfaceOf(5), data.data(), data.size());
    fillPage(0, 4);
    decodePccToRect(5, 4, 2, 100, 0, 0);
    const Bytes row(surfaceOf(4), surfaceOf(4) + 8);
    EXPECT_EQ(row, (Bytes{7, 8, 8, 8, 8, 8, 0, 0}));
}

TEST_F(PicturesTest, DecodeDropsPixelsBelowTheSurface) {
    fillPage(1, 5);  // literal colour 1 all over
    fillPage(0, 3);
    fillPage(44, 4);  // page 4 follows page 3
    decodePccToRect(5, 3, 5000, 100, 10, 190);
    EXPECT_EQ(snapshot(4), filled(44));
    EXPECT_EQ(at(3, 10, 199), 1);
    EXPECT_EQ(at(3, 109, 199), 1);
    EXPECT_EQ(at(3, 110, 199), 0);
    EXPECT_EQ(at(3, 10, 189), 0);

    // No source page: nothing happens.
    decodePccToRect(0, 3, 5000, 100, 0, 0);
    EXPECT_EQ(at(3, 0, 0), 0);
}

}  // namespace
