// The generated data of the test run (support/generated_levels.h), its
// level set, and the generated pictures read back through the game's own
// loaders.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "platform/platform.h"
#include "support/generated_levels.h"

// The level set the generator chooses for that data set (the same on every
// run; chosen again, at the cost of solving every level, when the test run
// generated the data).
const LevelSet& generatedLevelSet();

// Points the platform's file services at the generated data (read-only),
// reading the pictures of the language.
void useGeneratedData(Language language = Language::German);

// Every language of the one list, for the checks that hold for each
// picture set.
constexpr auto AllLanguages = [] {
    std::array<Language, std::size(Languages)> all{};
    for (size_t k = 0; k < all.size(); ++k) all[k] = Languages[k].language;
    return all;
}();
const char* languageName(Language language);
// Names the instances of a test run for each language.
inline std::string languageParamName(const ::testing::TestParamInfo<Language>& tested) {
    return languageName(tested.param);
}

// A picture as the game shows it: a width x height block of palette indices.
struct ShownPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Loads a ".PCX" (with its palette into LoadedPalette), a ".PCC" cut-out or a
// ".PIC" raw picture the way the game does in the language, and returns what
// it puts in its page (a raw picture as many rows as its file holds).
ShownPicture showPicture(const std::string& name, Language language = Language::German);

// The shared palette as the game loads it from "KLVPAL1.PAL".
const Palette& sharedPalette();

// Perceived lightness 0..1 of a palette entry of the shared palette.
double lightnessOf(uint8_t colour);

// WCAG relative luminance 0..1 of a palette entry of the shared palette, and
// the contrast ratio (1..21) of two entries.
double luminanceOf(uint8_t colour);
double contrastOf(uint8_t a, uint8_t b);

struct Area {
    int x, y, w, h;
};

// Mean lightness of an area of the picture, and its spread (lightest minus
// darkest pixel).
double meanLightness(const ShownPicture& picture, Area area);
double lightnessSpread(const ShownPicture& picture, Area area);

// The area a text of `characters` glyphs covers when drawn at (x, y) (and
// its shadow, one pixel right and down), or ending at rightX.
Area textArea(int x, int y, int characters);
Area numberAreaEndingAt(int rightX, int y, int digits);
