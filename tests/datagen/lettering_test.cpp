// The lettering of the pictures keeps the dots of the capital umlauts clear
// of their letters at every scale the pictures use.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "datagen/text_art.h"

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

}  // namespace

TEST(Lettering, UmlautCapitalsKeepTheirDotsApartAboveTheLetter) {
    const struct {
        const char* text;
        const char* name;
    } capitals[] = {{"\x8e", "A umlaut"}, {"\x99", "O umlaut"}, {"\x9a", "U umlaut"}};
    for (const auto& capital : capitals) {
        for (int scale : {1, 2, 3}) {
            std::vector<Part> parts = partsOf(textMask(capital.text, scale));
            ASSERT_EQ(parts.size(), 3u) << capital.name << " at " << scale
                                        << "x: two dots and the letter, each standing alone";
            std::sort(parts.begin(), parts.end(),
                      [](const Part& a, const Part& b) { return a.pixels < b.pixels; });
            const Part& letter = parts[2];
            for (int dot = 0; dot < 2; ++dot) {
                // At least one free row (times the scale) between dot and letter.
                EXPECT_GE(letter.top - parts[dot].bottom - 1, scale)
                    << capital.name << " at " << scale << "x: dot " << dot;
            }
        }
    }
}

TEST(Lettering, UmlautCapitalsStandOnTheBaseOfTheOtherLetters) {
    for (const char* text : {"\x8e", "\x99", "\x9a"}) {
        const Mask umlaut = textMask(text, 1);
        const Mask plain = textMask("A", 1);
        int lowestUmlaut = -1;
        int lowestPlain = -1;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 5; ++x) {
                if (maskAt(umlaut, x, y)) lowestUmlaut = y;
                if (maskAt(plain, x, y)) lowestPlain = y;
            }
        }
        EXPECT_EQ(lowestUmlaut, lowestPlain);
    }
}
