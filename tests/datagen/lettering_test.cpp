// The lettering of the pictures: every label stands out from its ground at
// 4.5 : 1 or more, and the capital umlauts stand at full capital height
// with their dots clear of their letters at every scale the pictures use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datagen/datagen.h"
#include "datagen/text_art.h"
#include "generated_data.h"
#include "pseudo_language.h"

namespace {

struct Part {
    int top = 1 << 20;
    int bottom = -1;
    int pixels = 0;
};

// The mask's 8-connected parts: pixels that touch, even at a corner, belong
// to the same part.
std::vector<Part> partsOf(const Mask& mask) {
    std::vector<int> label(mask.bits.size(), -1);
    std::vector<Part> parts;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (!maskAt(mask, x, y) || label[y * mask.width + x] >= 0) continue;
            Part part;
            std::vector<std::pair<int, int>> open = {{x, y}};
            label[y * mask.width + x] = static_cast<int>(parts.size());
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                part.top = std::min(part.top, py);
                part.bottom = std::max(part.bottom, py);
                ++part.pixels;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if (!maskAt(mask, nx, ny) || label[ny * mask.width + nx] >= 0) continue;
                        label[ny * mask.width + nx] = static_cast<int>(parts.size());
                        open.push_back({nx, ny});
                    }
                }
            }
            parts.push_back(part);
        }
    }
    return parts;
}

// The mask's parts, the smallest first.
std::vector<Part> partsBySize(const Mask& mask) {
    std::vector<Part> parts = partsOf(mask);
    std::sort(parts.begin(), parts.end(),
              [](const Part& a, const Part& b) { return a.pixels < b.pixels; });
    return parts;
}

// The capital umlauts and the plain capitals they are drawn on.
struct UmlautCapital {
    const char* text;
    const char* plain;
};
constexpr UmlautCapital UmlautCapitals[] = {{"\x8e", "A"}, {"\x99", "O"}, {"\x9a", "U"}};

// Every picture in each language it is drawn in, and every lettered one
// with the pseudo language's words, with the labels and buttons noted while
// it was drawn, and its name for the messages.
template <typename Visit>
void forEachDrawnPicture(Visit&& visit) {
    for (const Language language : AllLanguages) {
        for (const PictureDesign& design : pictureDesigns()) {
            if (language != Languages[0].language && !design.lettered) continue;
            LabelLog log;
            const Canvas drawn = design.draw(pictureWordsOf(language));
            visit(std::string(languageName(language)) + " " + design.name + ": \"", log, drawn);
        }
    }
    for (const PictureDesign& design : pictureDesigns()) {
        if (!design.lettered) continue;
        LabelLog log;
        const Canvas drawn = design.draw(pseudoLanguage().words);
        visit(std::string("pseudo ") + design.name + ": \"", log, drawn);
    }
}

}  // namespace

TEST(Lettering, EveryLabelStandsOutFromItsGround) {
    forEachDrawnPicture([](const std::string& picture, const LabelLog& log, const Canvas&) {
        for (const DrawnLabel& label : log.labels) {
            EXPECT_GE(label.leastContrast, 4.5)
                << picture << label.text << "\" at x " << label.left << ".." << label.right
                << ", y " << label.top << ".." << label.bottom << " in colour "
                << int{label.colour};
        }
    });
}

// Every label drawn on a picture lies inside it with a margin of three
// pixels: none runs off an edge or sits on the last rows. (A part drawn apart
// and copied in, such as a field of the bonus panel, is placed by its own
// routine.)
TEST(Lettering, EveryLabelKeepsAMarginInsideItsPicture) {
    constexpr int Margin = 3;
    forEachDrawnPicture([](const std::string& picture, const LabelLog& log, const Canvas& drawn) {
        for (const DrawnLabel& label : log.labels) {
            if (label.canvasWidth != drawn.width || label.canvasHeight != drawn.height) continue;
            EXPECT_TRUE(label.left >= Margin && label.top >= Margin &&
                        label.right < drawn.width - Margin && label.bottom < drawn.height - Margin)
                << picture << label.text << "\" at x " << label.left << ".." << label.right
                << ", y " << label.top << ".." << label.bottom << " in a picture of " << drawn.width
                << " x " << drawn.height;
        }
    });
}

// A button's label keeps two pixels of its face clear to the left and right
// of its rim, and stays off the rim above and below.
TEST(Lettering, EveryButtonLabelStaysInsideItsButton) {
    forEachDrawnPicture([](const std::string& picture, const LabelLog& log, const Canvas&) {
        for (const DrawnButton& b : log.buttons) {
            if (b.right < 0) continue;
            EXPECT_TRUE(b.left >= b.x + 4 && b.right <= b.x + b.w - 5 && b.top >= b.y + 2 &&
                        b.bottom <= b.y + b.h - 3)
                << picture << b.label << "\" at x " << b.left << ".." << b.right << ", y " << b.top
                << ".." << b.bottom << " on the button at x " << b.x << ".." << b.x + b.w - 1
                << ", y " << b.y << ".." << b.y + b.h - 1;
        }
    });
}

TEST(Lettering, UmlautCapitalsKeepTheirDotsApartAboveTheLetter) {
    for (const UmlautCapital& capital : UmlautCapitals) {
        for (int scale : {1, 2, 3}) {
            const std::vector<Part> parts = partsBySize(textMask(capital.text, scale));
            ASSERT_EQ(parts.size(), 3u) << capital.plain << " umlaut at " << scale
                                        << "x: two dots and the letter, each standing alone";
            const Part& letter = parts[2];
            for (int dot = 0; dot < 2; ++dot) {
                // At least one free row (times the scale) between dot and letter.
                EXPECT_GE(letter.top - parts[dot].bottom - 1, scale)
                    << capital.plain << " umlaut at " << scale << "x: dot " << dot;
            }
        }
    }
}

// At 1x and 3x the letter of each capital umlaut covers the same rows as the
// plain capital beside it: full capital height, on the same base.
TEST(Lettering, UmlautCapitalsStandAtTheFullHeightOfTheOtherCapitals) {
    for (const UmlautCapital& capital : UmlautCapitals) {
        for (int scale : {1, 3}) {
            const Mask umlaut = textMask(capital.text, scale);
            const Mask plain = textMask(capital.plain, scale);
            EXPECT_EQ(umlaut.rise, 2 * scale);
            EXPECT_EQ(plain.rise, 0);
            const std::vector<Part> parts = partsBySize(umlaut);
            const std::vector<Part> plainParts = partsOf(plain);
            ASSERT_EQ(parts.size(), 3u);
            ASSERT_EQ(plainParts.size(), 1u);
            // Rows counted from the point both are drawn at.
            EXPECT_EQ(parts[2].top - umlaut.rise, plainParts[0].top)
                << capital.plain << " umlaut at " << scale << "x";
            EXPECT_EQ(parts[2].bottom - umlaut.rise, plainParts[0].bottom)
                << capital.plain << " umlaut at " << scale << "x";
        }
    }
}
