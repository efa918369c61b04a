// Every text the program draws onto a generated picture lands in a clean
// field: the area its longest content covers, shadow included, holds only
// ground of the kind the text needs (dark under light texts, light under
// dark ones) and no frame, edge, ornament or label. In both languages, on
// the pictures each language shows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "datagen/text_places.h"
#include "generated_data.h"

namespace {

// A dark ground stays below this lightness everywhere, a light ground above
// the other; and within a field the ground varies by no more than the
// dither of a gentle gradient, so that no edge or ornament crosses it.
constexpr double DarkGroundMost = 0.3;
constexpr double LightGroundLeast = 0.55;
constexpr double CalmSpread = 0.16;

std::string describe(Language language, const PlacedText& text) {
    const Zone zone = pictureZone(text);
    return std::string(languageName(language)) + " " + text.picture + " (" + text.screen +
           ") field for \"" + text.sample + "\" at x " + std::to_string(zone.left) + ".." +
           std::to_string(zone.right) + ", y " + std::to_string(zone.top) + ".." +
           std::to_string(zone.bottom);
}

const ShownPicture& pictureNamed(Language language, const std::string& name) {
    static std::map<std::pair<Language, std::string>, ShownPicture> pictures;
    const auto key = std::make_pair(language, name);
    auto found = pictures.find(key);
    if (found == pictures.end()) found = pictures.emplace(key, showPicture(name, language)).first;
    return found->second;
}

// The field's area on the picture is ground of the text's kind, calm.
void expectCleanGround(Language language, const PlacedText& text) {
    const ShownPicture& picture = pictureNamed(language, text.picture);
    const Zone zone = pictureZone(text);
    const Area area{zone.left, zone.top, zone.width(), zone.height()};
    double darkest = 1;
    double lightest = 0;
    for (int y = zone.top; y <= zone.bottom; ++y) {
        for (int x = zone.left; x <= zone.right; ++x) {
            const double l = lightnessOf(picture.at(x, y));
            darkest = std::min(darkest, l);
            lightest = std::max(lightest, l);
        }
    }
    if (text.field.ground == TextGround::Dark) {
        EXPECT_LE(lightest, DarkGroundMost)
            << describe(language, text) << " is not all dark ground";
    } else {
        EXPECT_GE(darkest, LightGroundLeast)
            << describe(language, text) << " is not all light ground";
    }
    EXPECT_LE(lightnessSpread(picture, area), CalmSpread)
        << describe(language, text) << " is crossed by an edge, a frame or an ornament";
}

}  // namespace

TEST(TextFields, EveryFieldLiesOnItsPicture) {
    for (const Language language : AllLanguages) {
        for (const PlacedText& text : placedTexts(language)) {
            const ShownPicture& picture = pictureNamed(language, text.picture);
            const Zone zone = pictureZone(text);
            EXPECT_TRUE(zone.left >= 0 && zone.top >= 0 && zone.right < picture.width &&
                        zone.bottom < picture.height)
                << describe(language, text) << " leaves the picture";
            EXPECT_TRUE(fitsField(text.field, text.sample.c_str()))
                << describe(language, text) << ": the sample is longer than the field";
        }
    }
}

TEST(TextFields, EveryFieldIsCleanGroundOfItsKind) {
    for (const Language language : AllLanguages) {
        for (const PlacedText& text : placedTexts(language)) {
            expectCleanGround(language, text);
        }
    }
}
