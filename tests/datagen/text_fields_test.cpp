// Every text the program draws onto a generated picture lands in a clean
// field: the area its longest content covers, shadow included, holds only
// ground of the kind the text needs (dark under light texts, light under
// dark ones) and no frame, edge, ornament or label.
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

std::string describe(const PlacedText& text) {
    const Zone zone = pictureZone(text);
    return std::string(text.picture) + " (" + text.screen + ") field for \"" + text.sample +
           "\" at x " + std::to_string(zone.left) + ".." + std::to_string(zone.right) + ", y " +
           std::to_string(zone.top) + ".." + std::to_string(zone.bottom);
}

const ShownPicture& pictureNamed(const std::string& name) {
    static std::map<std::string, ShownPicture> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) found = pictures.emplace(name, showPicture(name)).first;
    return found->second;
}

}  // namespace

TEST(TextFields, EveryFieldLiesOnItsPicture) {
    for (const PlacedText& text : placedTexts()) {
        const ShownPicture& picture = pictureNamed(text.picture);
        const Zone zone = pictureZone(text);
        EXPECT_TRUE(zone.left >= 0 && zone.top >= 0 && zone.right < picture.width &&
                    zone.bottom < picture.height)
            << describe(text) << " leaves the picture";
        EXPECT_TRUE(fitsField(text.field, text.sample.c_str()))
            << describe(text) << ": the sample is longer than the field";
    }
}

TEST(TextFields, EveryFieldIsCleanGroundOfItsKind) {
    for (const PlacedText& text : placedTexts()) {
        const ShownPicture& picture = pictureNamed(text.picture);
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
            EXPECT_LE(lightest, DarkGroundMost) << describe(text) << " is not all dark ground";
        } else {
            EXPECT_GE(darkest, LightGroundLeast) << describe(text) << " is not all light ground";
        }
        EXPECT_LE(lightnessSpread(picture, area), CalmSpread)
            << describe(text) << " is crossed by an edge, a frame or an ornament";
    }
}
