// The colour marks: six shapes that differ from each other, stamped with a
// rim onto all 36 stones of the sheet when the player wants them, leaving
// the stones' transparent corners and everything else as it was; and in the
// whole program on the sheet of every stone set chosen.
#include "screens/colour_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "gfx/pages.h"
#include "platform/headless/headless.h"
#include "rules/stones.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/screen_spots.h"
#include "support/temp_dir.h"

namespace {

constexpr uint8_t StoneBody = 77;

// A sheet of 36 plain stones of one colour with colour 0 in each stone's
// top-right corner pixel.
void fillPlainSheet() {
    uint8_t* sheet = surfaceOf(SheetPage);
    std::memset(sheet, 0, SurfaceBytes);
    for (int y = 0; y < 6 * CellSize; ++y) {
        for (int x = 0; x < 6 * CellSize; ++x) {
            const bool corner = x % CellSize == CellSize - 1 && y % CellSize == 0;
            sheet[y * SurfaceWidth + x] = corner ? 0 : StoneBody;
        }
    }
}

std::vector<uint8_t> sheetPixels() {
    return {surfaceOf(SheetPage), surfaceOf(SheetPage) + SurfaceBytes};
}

TEST(ColourMarks, SixDifferentShapes) {
    std::set<std::vector<bool>> shapes;
    for (int colour = 1; colour <= 6; ++colour) {
        std::vector<bool> bits;
        for (int y = 0; y < ColourMarkSize; ++y) {
            for (int x = 0; x < ColourMarkSize; ++x) bits.push_back(colourMarkCovers(colour, x, y));
        }
        EXPECT_TRUE(shapes.insert(bits).second) << "colour " << colour;
    }
}

TEST(ColourMarks, StampedOnEveryStoneOnlyWhenWanted) {
    for (const bool wanted : {false, true}) {
        HeadlessConfig config;
        config.colourMarks = wanted;
        startHeadless(config);
        fillPlainSheet();
        const std::vector<uint8_t> before = sheetPixels();
        markStoneColours();
        const std::vector<uint8_t> after = sheetPixels();
        if (!wanted) {
            EXPECT_EQ(after, before);
            continue;
        }
        for (int pattern = 1; pattern <= 6; ++pattern) {
            for (int colour = 1; colour <= 6; ++colour) {
                const int left = CellSize * (colour - 1);
                const int top = CellSize * (pattern - 1);
                for (int y = 0; y < CellSize; ++y) {
                    for (int x = 0; x < CellSize; ++x) {
                        const size_t at = static_cast<size_t>(top + y) * SurfaceWidth + left + x;
                        const int mx = x - ColourMarkX - 1;
                        const int my = y - ColourMarkY - 1;
                        if (before[at] == 0) {
                            EXPECT_EQ(after[at], 0) << "a transparent corner was painted";
                        } else if (colourMarkCovers(colour, mx, my)) {
                            EXPECT_EQ(after[at], 31) << colour << "/" << pattern;
                        } else if (after[at] != StoneBody) {
                            // The rim: black, next to the shape.
                            EXPECT_EQ(after[at], 16);
                            bool next = false;
                            for (int dy = -1; dy <= 1; ++dy) {
                                for (int dx = -1; dx <= 1; ++dx) {
                                    next = next || colourMarkCovers(colour, mx + dx, my + dy);
                                }
                            }
                            EXPECT_TRUE(next) << "painted away from the mark at " << x << "," << y;
                        }
                    }
                }
            }
        }
        // Nothing beside the 36 stones changed.
        for (int y = 0; y < 200; ++y) {
            for (int x = 6 * CellSize; x < 320; ++x) {
                ASSERT_EQ(after[y * SurfaceWidth + x], before[y * SurfaceWidth + x]);
            }
        }
    }
}

// The marks come with the first sheet and with every stone set chosen in
// the main menu.
TEST(ColourMarks, TheProgramMarksEverySheetItLoads) {
    TempDir user;
    Script script;
    auto markedSheet = [](bool* marked) {
        return [marked] {
            // Colour 3's hollow square: its top row is five fill pixels.
            const uint8_t* row = surfaceOf(SheetPage) + (ColourMarkY + 1) * SurfaceWidth +
                                 2 * CellSize + ColourMarkX + 1;
            *marked = std::all_of(row, row + ColourMarkSize, [](uint8_t p) { return p == 31; });
        };
    };
    bool atStart = false;
    bool afterChoice = false;
    script.toMainMenu("EVA").check(markedSheet(&atStart));
    script.click(StoneSetSpots[3]).check(markedSheet(&afterChoice));
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.userDir = user.path;
    config.colourMarks = true;
    config.script = script.actions;
    EXPECT_EQ(runHeadless(config, runProgram), RunEnd::ScriptDone);
    EXPECT_TRUE(atStart);
    EXPECT_TRUE(afterChoice);
}

}  // namespace
