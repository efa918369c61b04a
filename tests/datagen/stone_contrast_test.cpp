// Every stone of every set stands out on every board: the lightness of the
// stone's face differs enough from the lightness of the board around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "generated_data.h"

namespace {

// The least lightness difference between a stone's face and the board
// (lightness 0 black .. 1 white); see tools/datagen/README.md.
constexpr double LeastStoneContrast = 0.15;

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return values[values.size() / 2];
}

// The face: the median lightness of the stone's pixels inside its outline
// (the rim and corners left out), which its symbol does not sway.
double faceLightness(const ShownPicture& sheet, int colour, int pattern) {
    std::vector<double> values;
    for (int y = 3; y < 22; ++y) {
        for (int x = 3; x < 22; ++x) {
            values.push_back(lightnessOf(sheet.at(25 * (colour - 1) + x, 25 * (pattern - 1) + y)));
        }
    }
    return median(values);
}

// The board around a stone: the median lightness over all cells.
double boardLightness(const ShownPicture& board) {
    std::vector<double> values;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) values.push_back(lightnessOf(board.at(x, y)));
    }
    return median(values);
}

// Each check runs on the German pictures and on the English ones (which
// fall back to the German set where a picture has no words).
struct StoneContrast : ::testing::TestWithParam<Language> {};

}  // namespace

TEST_P(StoneContrast, EveryStoneStandsOutOnEveryBoard) {
    for (const char* boardName : {"TAV0.PCX", "TAV5.PCX", "TAV22.PCX"}) {
        const double ground = boardLightness(showPicture(boardName, GetParam()));
        for (const char* sheetName : {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"}) {
            const ShownPicture sheet = showPicture(sheetName, GetParam());
            for (int colour = 1; colour <= 6; ++colour) {
                for (int pattern = 1; pattern <= 6; ++pattern) {
                    const double face = faceLightness(sheet, colour, pattern);
                    EXPECT_GE(std::abs(face - ground), LeastStoneContrast)
                        << sheetName << " stone " << colour << "/" << pattern << " (face " << face
                        << ") on " << boardName << " (" << ground << ")";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPictureSets, StoneContrast, ::testing::ValuesIn(AllLanguages),
                         languageParamName);
