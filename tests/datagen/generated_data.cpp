/*
 * Loads generated pictures through the game's loaders on a headless platform, copies the result
 * out as palette indices and measures lightness and contrast on them. Each picture load starts the
 * platform anew and reuses the shared surfaces, hence the copies. The colour measures look indices
 * up in the shared palette, even when a picture brought its own.
 */
#include "generated_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "datagen/levels.h"
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "platform/files/files.h"
#include "platform/headless/headless.h"
#include "support/temp_dir.h"

const LevelSet& generatedLevelSet() {
    // Only a null from levelSetGeneratedHere() costs a run of chooseLevelSet(); the static keeps
    // the result for later calls.
    static const LevelSet levels =
        levelSetGeneratedHere() == nullptr ? chooseLevelSet() : *levelSetGeneratedHere();
    return levels;
}

void useGeneratedData(Language language) {
    HeadlessConfig config;
    config.dataDir = generatedDir();
    config.language = language;
    startHeadless(config);
}

const char* languageName(Language language) {
    return languageFacts(language).name;
}

ShownPicture showPicture(const std::string& name, Language language) {
    useGeneratedData(language);
    ShownPicture picture;
    // Needs a name of at least four characters, as substr throws on a shorter one. The match is
    // case-sensitive, and any other ending counts as raw.
    const std::string extension = name.substr(name.size() - 4);
    if (extension == ".PCX") {
        fillPage(0, 1);
        loadPcxPicture(5, 1, name.c_str(), 1);
        picture.width = 320;
        picture.height = 200;
        picture.pixels.assign(surfaceOf(1), surfaceOf(1) + SurfaceBytes);
    } else if (extension == ".PCC") {
        fillPage(0, 4);
        resetPccValues();
        loadPccPicture(5, name.c_str());
        decodePccToRect(5, 4, PccPixelCount, PccWidth, 0, 0);
        picture.width = PccWidth;
        picture.height = PccHeight;
        // Surface rows lie SurfaceWidth apart, but at() expects them width apart, so the cut-out
        // is packed row by row.
        for (int y = 0; y < PccHeight; ++y) {
            const uint8_t* row = surfaceOf(4) + y * SurfaceWidth;
            picture.pixels.insert(picture.pixels.end(), row, row + PccWidth);
        }
    } else {
        // The language's own file wins over the common one. Its bytes serve only to count rows:
        // 32000 bytes give 100.
        const std::string own = generatedDir() + "/" + languageFolder(language) + "/" + name;
        const std::vector<unsigned char> bytes =
            std::filesystem::exists(own) ? readBytes(own) : readBytes(generatedDir() + "/" + name);
        fillPage(0, 1);
        loadRawPicture(1, name.c_str());
        picture.width = 320;
        picture.height = static_cast<int>(std::min<size_t>(bytes.size(), SurfaceBytes) / 320);
        picture.pixels.assign(surfaceOf(1), surfaceOf(1) + picture.width * picture.height);
    }
    return picture;
}

const Palette& sharedPalette() {
    // Runs once, and that first call switches the platform to the default language.
    static const Palette palette = [] {
        useGeneratedData();
        loadPaletteFile("KLVPAL1.PAL");
        return LoadedPalette;
    }();
    return palette;
}

double lightnessOf(uint8_t colour) {
    const Palette& p = sharedPalette();
    return (0.299 * p.rgb[3 * colour] + 0.587 * p.rgb[3 * colour + 1] +
            0.114 * p.rgb[3 * colour + 2]) /
           63.0;
}

double luminanceOf(uint8_t colour) {
    const Palette& p = sharedPalette();
    auto linear = [](uint8_t component) {
        const double c = component / 63.0;
        // The sRGB curve: component 2 (0.032) takes the linear piece, 3 (0.048) the power.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p.rgb[3 * colour]) + 0.7152 * linear(p.rgb[3 * colour + 1]) +
           0.0722 * linear(p.rgb[3 * colour + 2]);
}

double contrastOf(uint8_t a, uint8_t b) {
    const double la = luminanceOf(a);
    const double lb = luminanceOf(b);
    // Argument order does not matter; luminances 1 and 0 give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
Area clipped(const ShownPicture& picture, Area a) {
    // The far edges must be taken before x and y move: x -2 with w 10 ends at 8, leaving width 8.
    const int x1 = std::min(a.x + a.w, picture.width);
    const int y1 = std::min(a.y + a.h, picture.height);
    a.x = std::max(a.x, 0);
    a.y = std::max(a.y, 0);
    return {a.x, a.y, x1 - a.x, y1 - a.y};
}
}  // namespace

double meanLightness(const ShownPicture& picture, Area area) {
    area = clipped(picture, area);
    double sum = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) sum += lightnessOf(picture.at(x, y));
    }
    // The area must overlap the picture, since zero pixels would give 0 / 0.
    return sum / (area.w * area.h);
}

double lightnessSpread(const ShownPicture& picture, Area area) {
    area = clipped(picture, area);
    // Starting at opposite extremes lets the first pixel set both.
    double lo = 1;
    double hi = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const double l = lightnessOf(picture.at(x, y));
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    }
    return hi - lo;
}

Area textArea(int x, int y, int characters) {
    return {x, y, characters * 6, 9};
}

Area numberAreaEndingAt(int rightX, int y, int digits) {
    // The extra column takes in rightX itself: three digits ending at 100 cover 82..100.
    return {rightX - 6 * digits, y, 6 * digits + 1, 9};
}
