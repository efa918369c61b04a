// A third language made of nothing but a text table and a table of picture
// words goes through the whole chain: its texts fit their fields, and the
// generator draws and encodes every picture with its words. (The checks of
// every label and field on its pictures run in the lettering and text field
// tests, beside the game's own languages.)
#include "pseudo_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/datagen.h"
#include "datagen/palette_design.h"

namespace {

struct VisitedText {
    TextField field;
    std::string text;
    std::string after;
};

std::vector<VisitedText> fieldTextsOf(const GameTexts& texts) {
    std::vector<VisitedText> visited;
    forEachFieldText(texts, [&visited](const FieldText& text) {
        visited.push_back({text.field, text.text, text.after});
    });
    return visited;
}

}  // namespace

TEST(PseudoLanguage, TextsAreBracketedAndTurnedWithinTheirWidth) {
    const struct {
        std::string text;
        std::string pseudo;
    } cases[] = {
        {"", ""},
        {"*", "*"},
        {"AB", "[]"},
        {"HAUPTMEN\x9a", "[NEMTPUA]"},
        {" LEVEL ", " [EVE] "},
        {"F\x9aR SICH.", "[HCIS R\x9a]"},
    };
    for (const auto& tried : cases) EXPECT_EQ(pseudoText(tried.text), tried.pseudo) << tried.text;
}

// Every text the program draws is the pseudo form of the German one (so no
// text of the table was left out) and fits its field.
TEST(PseudoLanguage, EveryDrawnTextIsItsOwnAndFitsItsField) {
    const std::vector<VisitedText> german = fieldTextsOf(GermanTexts);
    const std::vector<VisitedText> pseudo = fieldTextsOf(pseudoLanguage().texts);
    ASSERT_EQ(pseudo.size(), german.size());
    for (size_t k = 0; k < german.size(); ++k) {
        EXPECT_EQ(pseudo[k].text, pseudoText(german[k].text));
        EXPECT_EQ(pseudo[k].after, pseudoText(german[k].after));
    }
    forEachFieldText(pseudoLanguage().texts, [](const FieldText& text) {
        EXPECT_TRUE(fitsItsField(text)) << "\"" << text.text << "\" does not fit its field";
    });
    EXPECT_TRUE(textsFit(pseudoLanguage().texts));
}

// Every lettered picture comes out with the pseudo words (and differs from
// the German one), every plain one as it is; each is encoded in its format.
TEST(PseudoLanguage, EveryPictureIsDrawnWithItsWordsAndEncoded) {
    const PaletteBytes6 palette = designPalette();
    for (const PictureDesign& design : pictureDesigns()) {
        const Canvas pseudo = design.draw(pseudoLanguage().words);
        const Canvas german = design.draw(GermanPictureWords);
        EXPECT_EQ(pseudo.pixels != german.pixels, design.lettered) << design.name;
        const std::vector<uint8_t> bytes = encodePicture(design, pseudoLanguage().words, palette);
        if (design.format == PictureFormat::Raw) {
            EXPECT_EQ(bytes.size(), static_cast<size_t>(design.rawRows) * pseudo.width)
                << design.name;
        } else {
            EXPECT_FALSE(bytes.empty()) << design.name;
        }
    }
}
