// Encoding of the designed pictures into the game's file formats, and the
// writing of the whole data set.
#include <filesystem>
#include <iterator>
#include <utility>

#include "datagen/datagen.h"
#include "datagen/font_design.h"
#include "datagen/levels.h"
#include "datagen/palette_design.h"
#include "datagen/sound_design.h"
#include "gfx/packing.h"
#include "platform/files/files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

std::vector<uint8_t> encodePicture(const PictureDesign& design, const PictureWords& words,
                                   const PaletteBytes6& palette) {
    const Canvas canvas = design.draw(words);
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

namespace {

// Writes the files into `dir` (created if missing) through the platform's
// atomic writes.
bool writeFilesInto(const std::string& dir, const std::vector<DataFile>& files) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    HeadlessConfig config;
    config.userDir = dir;
    startHeadless(config);
    bool ok = true;
    for (const DataFile& file : files) {
        ok = platformWriteFile(file.name.c_str(), file.bytes.data(), file.bytes.size()) && ok;
    }
    return ok;
}

}  // namespace

std::vector<DataFile> buildPictureFiles(Language language) {
    std::vector<DataFile> files;
    const PaletteBytes6 palette = designPalette();
    const PictureWords& words = pictureWordsOf(language);
    if (language == Languages[0].language) {
        files.push_back({"KLVPAL1.PAL", std::vector<uint8_t>(palette.begin(), palette.end())});
        const FontBytes2048& font = designedFont();
        files.push_back({"Z88.FNT", std::vector<uint8_t>(font.begin(), font.end())});
        for (const SoundFacts& sound : Sounds) {
            files.push_back({sound.file, encodeWave(designSound(sound.sound))});
        }
    }
    for (const PictureDesign& design : pictureDesigns()) {
        if (language == Languages[0].language || design.lettered) {
            files.push_back({design.name, encodePicture(design, words, palette)});
        }
    }
    return files;
}

bool generateAllData(const std::string& outdir, LevelSet* chosen) {
    // Each language's pictures into its folder, the first language's (with
    // the palette and the font) into the directory itself, last: the level
    // files then go beside them.
    bool ok = true;
    for (size_t k = std::size(Languages); k-- > 0;) {
        const LanguageFacts& facts = Languages[k];
        const std::string folder = k == 0 ? outdir : outdir + "/" + facts.folder;
        ok = writeFilesInto(folder, buildPictureFiles(facts.language)) && ok;
    }
    LevelSet levels = chooseLevelSet();
    ok = writeLevelFiles(levels) && ok;
    if (chosen != nullptr) *chosen = std::move(levels);
    return ok;
}
