// Where the stone pictures lie on the stone sheet, and the drawing scratch
// values the save file carries for the last stone noted.
#include "rules/stone_sheet.h"

#include <gtest/gtest.h>

#include "rules/game_state.h"

namespace {

TEST(StoneSheet, StonePicturesLieByColourAndPattern) {
    struct Case {
        StoneId stone;
        int x, y;
        int index, rowBase, colourColumn;  // the drawing scratch values
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0},        {6, 125, 0, 5, 0, 5}, {7, 0, 25, 6, 6, 0},
        {36, 125, 125, 35, 30, 5}, {0, 0, 0, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SheetPosition position = stonePicturePosition(c.stone);
        noteStoneScratch(c.stone);
        EXPECT_EQ(position.x, c.x) << int(c.stone);
        EXPECT_EQ(position.y, c.y) << int(c.stone);
        EXPECT_EQ(Game.ScratchStoneIndex, c.index) << int(c.stone);
        EXPECT_EQ(Game.ScratchRowBase, c.rowBase) << int(c.stone);
        EXPECT_EQ(Game.ScratchColourColumn, c.colourColumn) << int(c.stone);
    }
}

}  // namespace
