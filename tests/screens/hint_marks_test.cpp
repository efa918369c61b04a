// The hint marks stand on exactly the cells the move scan accepts, on many
// random boards.
#include "screens/hint_marks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "gfx/pages.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/move_scan.h"
#include "screens/layout.h"

namespace {

// Holds drawHintMarks against legalCells pixel by pixel. The fixture resets the pages and the game
// state and paints a recognisable mark on page 2; the test then puts a random board and stone into
// Game, has the marks drawn on page 5 and compares that page with one built by expectedMarks. This
// proves that the two agree, not that the placement rule itself is right.
struct HintMarksTest : ::testing::Test {
    void SetUp() override {
        startHeadless(HeadlessConfig{});
        resetPages();
        resetGameState();
        // A hint mark whose every pixel is different and non-zero.
        uint8_t* sheet = surfaceOf(2);
        for (int y = 0; y < HintMarkSize; ++y) {
            for (int x = 0; x < HintMarkSize; ++x) {
                // Rows step by 5, so the values stay distinct as long as the mark is no wider than
                // 5.
                sheet[(HintMarkY + y) * 320 + HintMarkX + x] =
                    static_cast<uint8_t>(200 + y * 5 + x);
            }
        }
    }

    // Page 5 as drawHintMarks should leave a cleared page for these cells.
    static std::vector<uint8_t> expectedMarks(const std::array<bool, BoardCellCount>& legal) {
        std::vector<uint8_t> page(SurfaceBytes, 0);
        for (int column = 0; column < BoardColumns; ++column) {
            for (int row = 0; row < BoardRows; ++row) {
                if (!legal[cellIndex(column, row)]) continue;
                for (int y = 0; y < HintMarkSize; ++y) {
                    for (int x = 0; x < HintMarkSize; ++x) {
                        // A mark sits 10 pixels inside its 25-pixel cell: for (3, 2) it starts at
                        // x 85, y 60.
                        page[(row * 25 + 10 + y) * 320 + column * 25 + 10 + x] =
                            static_cast<uint8_t>(200 + y * 5 + x);
                    }
                }
            }
        }
        return page;
    }
};

TEST_F(HintMarksTest, RandomBoardsGetAMarkOnEveryLegalCellAndNowhereElse) {
    // The fixed seed lets a failing board number be reproduced with the same standard library.
    std::mt19937 random(20240611);
    for (int b = 0; b < 600; ++b) {
        // Twelve densities from 0.02 to 0.90 take turns, 50 boards each, so nearly empty and
        // crowded boards both occur.
        const double density = 0.02 + (b % 12) * 0.08;
        std::bernoulli_distribution occupied(density);
        std::uniform_int_distribution<int> anyStone(1, 36);
        for (StoneId& cell : Game.Board) cell = occupied(random) ? anyStone(random) : 0;
        Game.CurrentStone = static_cast<StoneId>(anyStone(random));
        // Colour and pattern are stored beside the stone number and have to describe the same
        // stone.
        Game.CurrentColour = colourOf(Game.CurrentStone);
        Game.CurrentPattern = patternOf(Game.CurrentStone);

        // The whole page is compared, so marks of the previous board must be gone first.
        std::memset(surfaceOf(5), 0, SurfaceBytes);
        drawHintMarks();
        ASSERT_EQ(std::vector<uint8_t>(surfaceOf(5), surfaceOf(5) + SurfaceBytes),
                  expectedMarks(legalCells()))
            << "board " << b;
    }
}

}  // namespace
