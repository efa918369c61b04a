// Every text the program draws onto a generated picture lands in a clean
// field: the area its longest content covers, shadow included, holds only
// ground of the kind the text needs (dark under light texts, light under
// dark ones) and no frame, edge, ornament or label. In every language, on
// the pictures each language shows, and in the pseudo language on the
// pictures drawn with its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "datagen/datagen.h"
#include "datagen/font_design.h"
#include "datagen/text_places.h"
#include "generated_data.h"
#include "pseudo_language.h"

namespace {

// A dark ground stays below this lightness everywhere, a light ground above
// the other; and within a field the ground varies by no more than the
// dither of a gentle gradient, so that no edge or ornament crosses it.
constexpr double DarkGroundMost = 0.3;
constexpr double LightGroundLeast = 0.55;
constexpr double CalmSpread = 0.16;

// The pictures of a language with the texts placed on them: each language
// of the list as generated and read back through the game's loaders, the
// pseudo language as the generator draws it.
struct LetteredSet {
    std::string name;
    std::vector<PlacedText> texts;
    std::function<ShownPicture(const std::string&)> show;
};

ShownPicture drawnWithPseudoWords(const std::string& name) {
    for (const PictureDesign& design : pictureDesigns()) {
        if (name != design.name) continue;
        const Canvas canvas = design.draw(pseudoLanguage().words);
        const int rows = design.format == PictureFormat::Raw ? design.rawRows : canvas.height;
        return {canvas.width, rows,
                std::vector<uint8_t>(canvas.pixels.begin(),
                                     canvas.pixels.begin() + rows * canvas.width)};
    }
    ADD_FAILURE() << "no picture " << name;
    return {};
}

const std::vector<LetteredSet>& letteredSets() {
    static const std::vector<LetteredSet> sets = [] {
        std::vector<LetteredSet> all;
        for (const Language language : AllLanguages) {
            all.push_back(
                {languageName(language), placedTexts(language),
                 [language](const std::string& name) { return showPicture(name, language); }});
        }
        all.push_back({"pseudo", placeTexts(pseudoLanguage().texts), drawnWithPseudoWords});
        return all;
    }();
    return sets;
}

std::string describe(const LetteredSet& set, const PlacedText& text, const Zone& zone) {
    return set.name + " " + text.picture + " (" + text.screen + ") field for \"" + text.sample +
           "\" at x " + std::to_string(zone.left) + ".." + std::to_string(zone.right) + ", y " +
           std::to_string(zone.top) + ".." + std::to_string(zone.bottom);
}

std::string describe(const LetteredSet& set, const PlacedText& text) {
    return describe(set, text, pictureZone(text));
}

const ShownPicture& pictureNamed(const LetteredSet& set, const std::string& name) {
    static std::map<std::pair<std::string, std::string>, ShownPicture> pictures;
    const auto key = std::make_pair(set.name, name);
    auto found = pictures.find(key);
    if (found == pictures.end()) found = pictures.emplace(key, set.show(name)).first;
    return found->second;
}

// The area on the picture (by default the field's) is ground of the text's
// kind, calm.
void expectCleanGround(const LetteredSet& set, const PlacedText& text, const Zone& zone) {
    const ShownPicture& picture = pictureNamed(set, text.picture);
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
            << describe(set, text, zone) << " is not all dark ground";
    } else {
        EXPECT_GE(darkest, LightGroundLeast)
            << describe(set, text, zone) << " is not all light ground";
    }
    EXPECT_LE(lightnessSpread(picture, area), CalmSpread)
        << describe(set, text, zone) << " is crossed by an edge, a frame or an ornament";
}

// Every text keeps this much clean ground of its kind around its glyphs,
// and the ground lies on the picture, clear of the screen's edge.
constexpr int InkMargin = 2;
// The least contrast of a text's colour to any pixel of that ground.
constexpr double LeastContrast = 4.5;

// The pixels the sample's glyphs and their shadow cover, in picture
// coordinates, grown by the margin.
Zone inkZone(const PlacedText& text) {
    const FontBytes2048& font = designedFont();
    const int y = text.field.y - text.offsetY;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    int pen = sampleLeft(text);
    for (const char c : text.sample) {
        const auto code = static_cast<uint8_t>(c);
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < GlyphWidth; ++column) {
                if (((font[code * 8 + row] >> column) & 1) == 0) continue;
                left = std::min(left, pen + column);
                right = std::max(right, pen + column + text.field.shadow.dx);
                top = std::min(top, y + row);
                bottom = std::max(bottom, y + row + text.field.shadow.dy);
            }
        }
        pen += c == ' ' ? SpaceAdvance : GlyphAdvance;
    }
    return {static_cast<int16_t>(left - InkMargin), static_cast<int16_t>(top - InkMargin),
            static_cast<int16_t>(right + InkMargin), static_cast<int16_t>(bottom + InkMargin)};
}

// The one text whose place leaves less room: a level of three digits in the
// 20 pixel strip beside the board, 17 pixels wide from x 302 to 318, keeps
// two clean pixels to its left and the screen's last column to its right.
bool endsBesideTheLastColumn(const PlacedText& text) {
    return text.field.x == LevelNumberWideText.x && text.field.y == LevelNumberWideText.y;
}

}  // namespace

TEST(TextFields, EveryTextKeepsCleanGroundAroundItOffTheEdge) {
    for (const LetteredSet& set : letteredSets()) {
        for (const PlacedText& text : set.texts) {
            if (text.sample.empty()) continue;
            const ShownPicture& picture = pictureNamed(set, text.picture);
            Zone zone = inkZone(text);
            if (endsBesideTheLastColumn(text)) zone.right = static_cast<int16_t>(zone.right - 1);
            const bool inside = zone.left >= 0 && zone.top >= 0 && zone.right < picture.width &&
                                zone.bottom < picture.height;
            EXPECT_TRUE(inside) << describe(set, text, zone) << ": its glyphs lie within "
                                << InkMargin << " px of the edge";
            if (!inside) continue;
            expectCleanGround(set, text, zone);
        }
    }
}

TEST(TextFields, EveryTextStandsOutFromItsGround) {
    for (const LetteredSet& set : letteredSets()) {
        for (const PlacedText& text : set.texts) {
            if (text.sample.empty()) continue;
            const ShownPicture& picture = pictureNamed(set, text.picture);
            const Zone zone = inkZone(text);
            double least = 21;
            for (int y = std::max<int>(zone.top, 0);
                 y <= std::min<int>(zone.bottom, picture.height - 1); ++y) {
                for (int x = std::max<int>(zone.left, 0);
                     x <= std::min<int>(zone.right, picture.width - 1); ++x) {
                    least = std::min(least, contrastOf(text.colour, picture.at(x, y)));
                }
            }
            EXPECT_GE(least, LeastContrast)
                << describe(set, text, zone) << " in colour " << int{text.colour};
        }
    }
}

TEST(TextFields, EveryFieldLiesOnItsPicture) {
    for (const LetteredSet& set : letteredSets()) {
        for (const PlacedText& text : set.texts) {
            const ShownPicture& picture = pictureNamed(set, text.picture);
            const Zone zone = pictureZone(text);
            EXPECT_TRUE(zone.left >= 0 && zone.top >= 0 && zone.right < picture.width &&
                        zone.bottom < picture.height)
                << describe(set, text) << " leaves the picture";
            EXPECT_TRUE(fitsField(text.field, text.sample.c_str()))
                << describe(set, text) << ": the sample is longer than the field";
        }
    }
}

TEST(TextFields, EveryFieldIsCleanGroundOfItsKind) {
    for (const LetteredSet& set : letteredSets()) {
        for (const PlacedText& text : set.texts) {
            expectCleanGround(set, text, pictureZone(text));
        }
    }
}
