// Encoding of the designed pictures into the game's file formats, and the
// writing of the whole data set.
#include <filesystem>
#include <utility>

#include "datagen/datagen.h"
#include "datagen/font_design.h"
#include "datagen/levels.h"
#include "datagen/palette_design.h"
#include "gfx/packing.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

std::vector<uint8_t> encodePicture(const PictureDesign& design, const PaletteBytes6& palette) {
    const Canvas canvas = design.draw();
    switch (design.format) {
        case PictureFormat::Raw: {
            const auto bytes = static_cast<std::ptrdiff_t>(design.rawRows) * canvas.width;
            return std::vector<uint8_t>(canvas.pixels.begin(), canvas.pixels.begin() + bytes);
        }
        case PictureFormat::Pcx:
            return makePcxFileFrom6Bit(canvas.pixels.data(), palette.data());
        case PictureFormat::Pcc:
            return makePccFile(canvas.pixels.data(), canvas.width, canvas.height);
    }
    return {};
}

}  // namespace

std::vector<DataFile> buildPictureFiles() {
    std::vector<DataFile> files;
    const PaletteBytes6 palette = designPalette();
    files.push_back({"KLVPAL1.PAL", std::vector<uint8_t>(palette.begin(), palette.end())});
    const FontBytes2048& font = designedFont();
    files.push_back({"Z88.FNT", std::vector<uint8_t>(font.begin(), font.end())});
    for (const PictureDesign& design : pictureDesigns()) {
        files.push_back({design.name, encodePicture(design, palette)});
    }
    return files;
}

bool generateAllData(const std::string& outdir, LevelSet* chosen) {
    std::error_code error;
    std::filesystem::create_directories(outdir, error);
    HeadlessConfig config;
    config.userDir = outdir;
    startHeadless(config);
    bool ok = true;
    for (const DataFile& file : buildPictureFiles()) {
        ok = platformWriteFile(file.name.c_str(), file.bytes.data(), file.bytes.size()) && ok;
    }
    LevelSet levels = chooseLevelSet();
    ok = writeLevelFiles(levels) && ok;
    if (chosen != nullptr) *chosen = std::move(levels);
    return ok;
}
