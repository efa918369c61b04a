// The turn frame: the floating stone at the pointer, the target cell, the
// buttons, the misses and the hint marks.
#include <gtest/gtest.h>

#include "input/mouse.h"
#include "rules/game_state.h"
#include "rules/move_scan.h"
#include "screens/target_frame.h"
#include "support/play_support.h"

namespace {

uint8_t boardPixel(int x, int y) {
    return surfaceOf(BoardPage)[y * SurfaceWidth + x];
}

struct Level {
    PlayFiles files;
    Level() {
        files.writePictures();
        files.writeLevel(1, gridDeal(clearingCells(), 6, 6, 1));
    }
    RunEnd play(const Script& script) { return playLevel(files, script, 1, "ANNA").end; }
};

// Screen pixels at the marks' places agree with the legal cells.
void expectMarksOnLegalCells() {
    const std::array<bool, BoardCellCount> legal = legalCells();
    int marked = 0;
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            const bool mark = screenPixel(column * 25 + 12, row * 25 + 12) == HintMarkColour;
            EXPECT_EQ(mark, legal[cellIndex(column, row)]) << column << "," << row;
            marked += mark ? 1 : 0;
        }
    }
    EXPECT_GT(marked, 0);
    EXPECT_EQ(screenCount(HintMarkColour), 25 * marked);
}

TEST(TurnFrame, PointerIsLimitedAndPicksTheCellUnderTheStonesCorner) {
    struct Case {
        int x, y;  // pointer
        int limitedX, limitedY;
        int column, row;  // target cell
    };
    const Case cases[] = {
        {319, 199, 282, 175, 11, 7}, {0, 0, 0, 0, 0, 0},          {19, 17, 19, 17, 1, 1},
        {18, 16, 18, 16, 0, 0},      {268, 166, 268, 166, 10, 6}, {269, 167, 269, 167, 11, 7},
    };
    Level level;
    Script script;
    for (const Case& c : cases) {
        script.add(moveTo(c.x, c.y)).check([c] {
            EXPECT_EQ(PointerX, c.limitedX);
            EXPECT_EQ(PointerY, c.limitedY);
            EXPECT_EQ(Game.CursorColumn, c.column) << c.x << "," << c.y;
            EXPECT_EQ(Game.CursorRow, c.row) << c.x << "," << c.y;
            EXPECT_EQ(Game.CursorCellX, 25 * c.column);
            EXPECT_EQ(Game.CursorCellY, 25 * c.row);
            // The stone's corner, and its last pixel, at the limited pointer.
            EXPECT_EQ(screenPixel(c.limitedX, c.limitedY), stoneColour(Game.CurrentStone));
            EXPECT_EQ(screenPixel(c.limitedX + 24, c.limitedY + 24),
                      stoneColour(Game.CurrentStone));
        });
    }
    EXPECT_EQ(level.play(script), RunEnd::ScriptDone);
}

// The target cell's outer ring dark and the ring inside it light, under the
// floating stone; nothing of it when the player switched the frame off.
TEST(TurnFrame, TheTargetCellIsFramedUnderTheStoneUnlessSwitchedOff) {
    struct Case {
        int x, y;                // pointer
        int lightX, lightY;      // a pixel of the second ring the stone leaves free
        int darkX, darkY;        // one of the outer ring
        int coveredX, coveredY;  // a ring pixel under the stone's opaque corner
    };
    const Case cases[] = {
        {19, 17, 48, 45, 49, 45, 25, 25},          // cell (1, 1)
        {268, 166, 251, 151, 250, 150, 274, 174},  // cell (10, 6)
        {18, 16, 1, 1, 0, 0, 24, 24},              // cell (0, 0)
    };
    for (const bool shown : {true, false}) {
        Level level;
        level.files.targetFrame = shown;
        Script script;
        for (const Case& c : cases) {
            script.add(moveTo(c.x, c.y)).check([c, shown] {
                const uint8_t board = boardPixel(c.lightX, c.lightY);
                EXPECT_EQ(screenPixel(c.lightX, c.lightY), shown ? TargetFrameLight : board)
                    << c.x << "," << c.y;
                EXPECT_EQ(screenPixel(c.darkX, c.darkY),
                          shown ? TargetFrameDark : boardPixel(c.darkX, c.darkY))
                    << c.x << "," << c.y;
                EXPECT_EQ(screenPixel(c.coveredX, c.coveredY), stoneColour(Game.CurrentStone));
            });
        }
        EXPECT_EQ(level.play(script), RunEnd::ScriptDone);
    }
}

TEST(TurnFrame, BothButtonsTogetherLayTheStone) {
    Level level;
    Script script;
    script.lay({1, 0}, LeftButton | RightButton).check([] {
        EXPECT_EQ(Game.PouchPosition, 7);
        EXPECT_EQ(Game.Board[cellIndex(1, 0)], gridStone({1, 0}, 6, 6));
        // The laid stone covers its cell, its transparent middle included.
        EXPECT_EQ(screenPixel(25 + 12, 12), 0);
        EXPECT_EQ(screenText(305, 10, 12, 2), "65");
    });
    EXPECT_EQ(level.play(script), RunEnd::ScriptDone);
}

TEST(TurnFrame, ThirdMissSwitchesTheMarksOnUntilTheNextPlacement) {
    Level level;
    Script script;
    script.lay({0, 0}).lay({3, 5});  // occupied, then no neighbour
    script.check([] {
        EXPECT_EQ(Game.MissCount, 2);
        EXPECT_EQ(Game.HintsOn, 0);
        EXPECT_EQ(screenCount(HintMarkColour), 0);
        EXPECT_EQ(Game.PouchPosition, 6);
    });
    script.lay({8, 5});
    script.check([] {
        EXPECT_EQ(Game.MissCount, 0);
        EXPECT_EQ(Game.HintsOn, 1);
        expectMarksOnLegalCells();
    });
    script.lay({1, 0});
    script.check([] {
        EXPECT_EQ(Game.PouchPosition, 7);
        EXPECT_EQ(Game.HintsOn, 0);
        EXPECT_EQ(screenCount(HintMarkColour), 0);
    });
    EXPECT_EQ(level.play(script), RunEnd::ScriptDone);
}

TEST(TurnFrame, MenuHintItemSwitchesTheMarksOnAtOnce) {
    Level level;
    Script script;
    script.rightClickAndLook({200, 100});
    script.check([] {
        // The menu box at (100, 100) and the score panel at (10, 10), with
        // the pointer shown.
        EXPECT_EQ(screenPixel(101, 101), MenuBoxColour);
        EXPECT_EQ(screenPixel(215, 157), MenuBoxColour);
        EXPECT_EQ(screenPixel(12, 12), ScorePanelColour);
        EXPECT_TRUE(headlessPointerVisible());
    });
    script.clickAndLook(MenuHints);
    script.add(moveTo(200, 175)).check([] {
        EXPECT_FALSE(headlessPointerVisible());
        EXPECT_EQ(Game.HintsOn, 1);
        EXPECT_EQ(Game.MissCount, 0);
        expectMarksOnLegalCells();
    });
    EXPECT_EQ(level.play(script), RunEnd::ScriptDone);
}

}  // namespace
