// The contact sheet: every picture read back through the game's own loaders
// and shown at twice its size on one PNG, with its file name, followed by the
// font's characters and the composed previews; then the English pictures and
// previews.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "datagen/datagen.h"
#include "datagen/palette_design.h"
#include "datagen/previews.h"
#include "datagen/text_art.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "platform/files/files.h"
#include "platform/headless/headless.h"
#include "platform/png/png_writer.h"
#include "text/font.h"

namespace {

// Both writers call loadAllPictures, which starts the headless platform once per language, sends
// the pictures through the shared pages and copies the pixels out. The copies stay valid when the
// next picture overwrites those pages. The writers then enlarge them, either one PNG per picture
// or all on one sheet. Both read LoadedPalette for the PNG colours, so the loading has to come
// first.
constexpr int Zoom = 2;
constexpr int Columns = 4;
constexpr int Gap = 24;
constexpr int LabelHeight = 22;
// A cell holds one zoomed 320 x 200 picture plus the gap to its right: 664 pixels wide and, with
// the label, 446 high. A larger picture would run into its neighbour.
constexpr int CellWidth = 320 * Zoom + Gap;
constexpr int CellHeight = 200 * Zoom + LabelHeight + Gap;
constexpr uint8_t SheetBackground = 19;  // a dark grey of the standard ramp

// `pixels` must hold width * height entries, row by row without padding: both writers index it
// without a bounds check.
struct LoadedPicture {
    std::string name;
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

// Loads one picture file the way the game does and returns what it shows.
LoadedPicture loadThroughGame(const PictureDesign& design) {
    LoadedPicture picture{design.name, 320, 200, {}};
    // Cleared so that pixels a loader leaves untouched show colour 0 and not the previous picture.
    fillPage(0, BoardPage);
    fillPage(0, BoxPage);
    switch (design.format) {
        case PictureFormat::Raw:
            loadRawPicture(BoardPage, design.name);
            picture.height = design.rawRows;
            // The row count sets both the height and the bytes copied, so a file of 100 rows gives
            // 32000 pixels and the unused lower part of the page is left out.
            picture.pixels.assign(surfaceOf(1), surfaceOf(1) + 320 * picture.height);
            break;
        case PictureFormat::Pcx:
            loadPcxPicture(ComposePage, BoardPage, design.name, 1);
            picture.pixels.assign(surfaceOf(1), surfaceOf(1) + SurfaceBytes);
            break;
        case PictureFormat::Pcc: {
            loadPccPicture(ComposePage, design.name);
            decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
            picture.width = PccWidth;
            picture.height = PccHeight;
            // The cut-out lies in the top left corner of a page 320 pixels wide, so its rows are
            // gathered one at a time to drop the rest of each page row.
            for (int y = 0; y < PccHeight; ++y) {
                const uint8_t* row = surfaceOf(4) + y * 320;
                picture.pixels.insert(picture.pixels.end(), row, row + PccWidth);
            }
            break;
        }
    }
    return picture;
}

// The font table as loaded by the game, drawn by the game's drawText.
LoadedPicture fontChart() {
    fillPage(rampEntry(NavyRamp, 2), BoardPage);
    for (int code = 32; code < 256; ++code) {
        // 32 characters to a row, 9 pixels apart, rows 14 apart: code 65 is cell 33, second column
        // of the second row, at (17, 22). The seventh and last row starts at y = 92, above the
        // sample lines.
        const int cell = code - 32;
        const char text[2] = {static_cast<char>(code), 0};
        drawText(BoardPage, text, static_cast<int16_t>(8 + (cell % 32) * 9),
                 static_cast<int16_t>(8 + (cell / 32) * 14), 31, -1);
    }
    // The literals are split after \x81 because a hex escape takes in every hex digit that
    // follows, and the "c" of "ck" is one.
    drawText(BoardPage,
             "DANKE F\x9aR IHR INTERESSE - Zur\x81"
             "ck, l\x94schen, gr\x84\xe1lich, \x8e\x99\x9a",
             8, 120, 14, -1);
    drawText(BoardPage,
             "WEITER linke Maustaste EXIT rechte Maustaste dr\x81"
             "cken",
             8, 136, 2, -1);
    drawText(BoardPage, "(52*3) 4.294.967.295 <> & + = : _ ' ` / % # ? !", 8, 152, 44, -1);
    drawText(BoardPage,
             "Programm beenden und ... zur\x81"
             "ck zu diesem ahhh DOS ?",
             8, 168, 52, -1);
    LoadedPicture picture{"Z88.FNT", 320, 200, {}};
    picture.pixels.assign(surfaceOf(1), surfaceOf(1) + SurfaceBytes);
    return picture;
}

// Every picture of the first language (German) of the data directory as
// the game loads it, the font chart and the previews; then for each other
// language its lettered pictures, named "FOLDER/NAME" (e.g. "en/NAME"), and
// its previews, named "CODE ..." in capitals (e.g. "EN ...").
std::vector<LoadedPicture> loadAllPictures(const std::string& dataDir) {
    std::vector<LoadedPicture> pictures;
    for (const LanguageFacts& facts : Languages) {
        const Language language = facts.language;
        const bool english = language != Languages[0].language;
        HeadlessConfig config;
        config.dataDir = dataDir;
        config.language = language;
        // Started anew for each language, before any load, since the configuration carries the
        // data directory and the language.
        startHeadless(config);
        loadPaletteFile("KLVPAL1.PAL");
        loadFont("Z88.FNT");
        const std::string prefix = english ? std::string(languageFolder(language)) + "/" : "";
        for (const PictureDesign& design : pictureDesigns()) {
            if (english && !design.lettered) continue;
            pictures.push_back(loadThroughGame(design));
            // The prefix is added after loading, because the loader needs the bare file name.
            pictures.back().name = prefix + design.name;
        }
        if (!english) pictures.push_back(fontChart());
        std::string mark;
        // Turns lower-case letters into capitals, "en" into "EN"; for the first language the loop
        // does not run and the mark stays empty.
        for (const char* c = facts.code; english && *c != '\0'; ++c) {
            mark += static_cast<char>(*c - 'a' + 'A');
        }
        if (english) mark += ' ';
        for (Preview& preview : composePreviews(language)) {
            pictures.push_back({mark + preview.name, 320, 200, std::move(preview.pixels)});
        }
    }
    return pictures;
}

}  // namespace

bool writePicturePngs(const std::string& dataDir, const std::string& pngDir) {
    std::error_code error;
    std::filesystem::create_directories(pngDir, error);
    bool ok = true;
    for (const LoadedPicture& picture : loadAllPictures(dataDir)) {
        Canvas zoomed = makeCanvas(picture.width * Zoom, picture.height * Zoom);
        for (int y = 0; y < zoomed.height; ++y) {
            for (int x = 0; x < zoomed.width; ++x) {
                setPixel(zoomed, x, y,
                         picture.pixels[static_cast<size_t>(y / Zoom) * picture.width + x / Zoom]);
            }
        }
        // Replacing the slash keeps "en/NAME" from pointing into a subfolder: it becomes
        // "en_NAME".
        std::string file = picture.name;
        for (char& c : file) {
            if (c == ' ' || c == ':' || c == '+' || c == '/') c = '_';
        }
        std::string path = pngDir;
        path.append("/").append(file).append(".png");
        // The write stands before `&& ok`, so one failure does not stop the remaining files from
        // being written.
        ok = writePng(path, zoomed.pixels.data(), zoomed.width, zoomed.height, LoadedPalette.rgb) &&
             ok;
    }
    return ok;
}

bool writeContactSheet(const std::string& dataDir, const std::string& pngPath) {
    const std::vector<LoadedPicture> pictures = loadAllPictures(dataDir);

    // Rounded up, so a partly filled last row counts: 9 pictures need 3 rows.
    const int rows = static_cast<int>((pictures.size() + Columns - 1) / Columns);
    // Each cell brings its own gap on the right and below; the extra Gap is the left and top
    // margin.
    Canvas sheet = makeCanvas(Columns * CellWidth + Gap, rows * CellHeight + Gap, SheetBackground);
    for (size_t k = 0; k < pictures.size(); ++k) {
        const LoadedPicture& picture = pictures[k];
        const int x0 = Gap + static_cast<int>(k % Columns) * CellWidth;
        const int y0 = Gap + static_cast<int>(k / Columns) * CellHeight;
        std::string label = picture.name + "  " + std::to_string(picture.width) + " x " +
                            std::to_string(picture.height);
        drawLabel(sheet, label.c_str(), x0, y0, BrightWhite, 2);
        const int py = y0 + LabelHeight;
        // One pixel outside the picture on every side, so the pixels painted next do not cover the
        // frame.
        frameRect(sheet, x0 - 1, py - 1, picture.width * Zoom + 2, picture.height * Zoom + 2,
                  rampEntry(GreyRamp, 8));
        for (int y = 0; y < picture.height * Zoom; ++y) {
            for (int x = 0; x < picture.width * Zoom; ++x) {
                // Dividing by Zoom repeats each source pixel in a 2 x 2 block: sheet offset (5, 3)
                // reads column 2 of row 1. Colour 0 is painted like any other.
                setPixel(sheet, x0 + x, py + y,
                         picture.pixels[static_cast<size_t>(y / Zoom) * picture.width + x / Zoom]);
            }
        }
    }
    return writePng(pngPath, sheet.pixels.data(), sheet.width, sheet.height, LoadedPalette.rgb);
}
