// Every text of both tables, drawn in the game's font, stays inside the
// field it is drawn in, with a name or number of the longest kind where
// the program puts one; and every character of every text is a glyph the
// font has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/pages.h"
#include "platform/headless/headless.h"
#include "screens/texts.h"
#include "support/game_data.h"
#include "text/font.h"

namespace {

// Every language's table, from the one list of languages.
struct Table {
    const char* language;
    const GameTexts& texts;
};
std::vector<Table> tables() {
    std::vector<Table> all;
    for (const LanguageFacts& facts : Languages)
        all.push_back({facts.name, textsOf(facts.language)});
    return all;
}

// The longest insertions; '_' (a typed space) reaches the glyphs' last row.
std::string longestInsertion(Insertion insertion) {
    if (insertion == Insertion::Name) return "HANS_PETER";
    if (insertion == Insertion::Level) return "200";
    return "";
}

// The column the line's first glyph starts at, as the screens place it.
int lineLeft(const TextField& field, const std::string& line) {
    if (field.align == TextAlign::Right) return field.x - textAdvance(line.c_str());
    if (field.align == TextAlign::Centre) {
        return field.x - GlyphAdvance * static_cast<int>(line.size()) / 2;
    }
    return field.x;
}

struct Extent {
    int left = SurfaceWidth;
    int right = -1;
};

// The columns the text's pixels cover when drawn at x on an empty page.
Extent drawnExtent(const std::string& line, int x) {
    fillPage(0, ComposePage);
    drawText(ComposePage, line.c_str(), static_cast<int16_t>(x), 0, 31, Transparent);
    Extent extent;
    for (int row = 0; row < GlyphHeight; ++row) {
        for (int column = 0; column < SurfaceWidth; ++column) {
            if (pixelAt(ComposePage, column, row) != 31) continue;
            extent.left = std::min(extent.left, column);
            extent.right = std::max(extent.right, column);
        }
    }
    return extent;
}

struct TextsInTheFont : ::testing::Test {
    void SetUp() override {
        const std::string data = generatedDataDir();
        if (data.empty()) GTEST_SKIP() << "the game data has not been generated";
        HeadlessConfig config;
        config.dataDir = data;
        startHeadless(config);
        loadFont("Z88.FNT");
    }
};

TEST_F(TextsInTheFont, EveryTextStaysInsideItsField) {
    for (const Table& table : tables()) {
        int checked = 0;
        forEachFieldText(table.texts, [&](const FieldText& text) {
            const std::string line = text.text + longestInsertion(text.insertion) + text.after;
            // Drawn where it goes across; the pixels must lie within the
            // field's longest content (its shadow left aside).
            const int left = lineLeft(text.field, line);
            const Extent drawn = drawnExtent(line, left);
            TextField plain = text.field;
            plain.shadow = NoShadow;
            const Zone zone = fieldZone(plain);
            EXPECT_TRUE(drawn.left >= zone.left && drawn.right <= zone.right)
                << table.language << " \"" << line << "\" covers x " << drawn.left << ".."
                << drawn.right << ", its field x " << zone.left << ".." << zone.right;
            ++checked;
        });
        EXPECT_GT(checked, 40) << table.language;
    }
}

TEST_F(TextsInTheFont, EveryCharacterIsAGlyphOfTheFont) {
    auto expectGlyphs = [](const char* language, const char* text) {
        for (const char* p = text; *p != '\0'; ++p) {
            const auto c = static_cast<uint8_t>(*p);
            if (c == ' ') continue;
            bool lit = false;
            for (int row = 0; row < GlyphHeight; ++row) {
                for (int column = 0; column < GlyphWidth; ++column) {
                    lit = lit || glyphPixel(c, row, column);
                }
            }
            EXPECT_TRUE(lit) << language << " \"" << text << "\": character " << int(c)
                             << " has no glyph";
        }
    };
    for (const Table& table : tables()) {
        forEachFieldText(table.texts, [&](const FieldText& text) {
            expectGlyphs(table.language, text.text);
            expectGlyphs(table.language, text.after);
        });
        expectGlyphs(table.language, table.texts.closingLine);
    }
}

TEST(Texts, TheClosingLineFitsOneLineOfTheTextScreen) {
    for (const Table& table : tables()) {
        EXPECT_LE(std::string(table.texts.closingLine).size(), 80u) << table.language;
    }
}

}  // namespace
