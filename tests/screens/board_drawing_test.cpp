// The board picture and the stone pictures of the stone sheet.
#include "screens/board_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/packing.h"
#include "gfx/pages.h"
#include "rules/game_state.h"
#include "rules/stone_sheet.h"
#include "support/play_support.h"

namespace {

// Samples single pixels of the drawing pages to tell background, stones and side figures apart.
// drawBoard builds the board picture on page 1 with see-through stones, while drawPlacedStone puts
// one opaque stone on page 1 and on the shown page 0. Both work from Game, so prepareGame comes
// first in each run and the tests then change single fields.
uint8_t pagePixel(PageId page, int x, int y) {
    // A page holds 320 bytes to the row, one for each pixel; x and y are not range-checked here.
    return surfaceOf(page)[y * 320 + x];
}

TEST(BoardDrawing, BoardPictureUsesTheChosenBackgroundAndTransparentStones) {
    PlayFiles files;
    files.writePictures();
    std::vector<uint8_t> pixels(SurfaceBytes, 22);
    writeBytes(files.user.file("TAV22.PCX"),
               makePcxFile(pixels.data(), std::vector<uint8_t>(768, 0).data()));
    files.writeLevel(1, gridDeal({}, 6, 6, 1));

    RunEnd end = runHeadless(files.config({}), [] {
        prepareGame(1, "ANNA");
        Game.Board[cellIndex(3, 2)] = 9;
        drawBoard();
        // Cells are 25 pixels square, so (3, 2) starts at (75, 50) and its middle lies 12 further
        // each way.
        EXPECT_EQ(pagePixel(1, 75, 50), stoneColour(9));
        EXPECT_EQ(pagePixel(1, 75 + 12, 50 + 12), BackgroundColour);  // colour 0 lets it show
        EXPECT_EQ(pagePixel(1, 0, 0), stoneColour(Game.Board[0]));
        // Twelve columns of 25 end at x 299, so x 319 lies beside the board.
        EXPECT_EQ(pagePixel(1, 319, 100), BackgroundColour);

        Game.BoardBackground = 3;
        Game.Board.fill(0);
        drawBoard();
        // With the board emptied, places that held stones must show the new picture's 22.
        EXPECT_EQ(pagePixel(1, 0, 0), 22);
        EXPECT_EQ(pagePixel(1, 75, 50), 22);

        // A background number outside 1..3 loads nothing: the stones are
        // drawn over the picture as it was.
        Game.BoardBackground = 4;
        Game.Board[cellIndex(3, 2)] = 9;
        drawBoard();
        EXPECT_EQ(pagePixel(1, 75, 50), stoneColour(9));
        EXPECT_EQ(pagePixel(1, 0, 0), 22);
    });
    EXPECT_EQ(end, RunEnd::Returned);
}

TEST(BoardDrawing, PlacedStoneCoversItsCellAndTheFrameIsShown) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(1, gridDeal({}, 6, 6, 1));
    RunEnd end = runHeadless(files.config({}), [] {
        prepareGame(1, "ANNA");
        drawBoard();
        Game.CurrentStone = 14;
        // The stone's place on the sheet is kept in Game apart from its number, so both are set
        // for the same stone.
        SheetPosition picture = stonePicturePosition(14);
        Game.StoneSheetX = picture.x;
        Game.StoneSheetY = picture.y;
        Game.CursorColumn = 4;
        Game.CursorRow = 6;
        Game.Multiplier[1] = 3;
        drawPlacedStone();
        for (PageId page : {PageId(1), PageId(0)}) {
            // Cell (4, 6) covers x 100 to 124 and y 150 to 174; two opposite corners and the
            // middle are sampled.
            EXPECT_EQ(pagePixel(page, 100, 150), stoneColour(14));
            EXPECT_EQ(pagePixel(page, 100 + 12, 150 + 12), 0);  // opaque, colour 0 included
            EXPECT_EQ(pagePixel(page, 124, 174), stoneColour(14));
        }
        // The shown frame carries the side figures; the board picture does not.
        EXPECT_EQ(screenText(305, 188, 0, 1), "3");
        EXPECT_EQ(screenText(305, 10, 12, 2), "66");
        EXPECT_EQ(pagePixel(1, 305, 10), BackgroundColour);
    });
    EXPECT_EQ(end, RunEnd::Returned);
}

}  // namespace
