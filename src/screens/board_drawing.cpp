/*
 * Keeps the board picture in BoardPage, either rebuilt whole from Game.Board or extended by one
 * stone. The single-stone path takes its picture from StoneSheetX and StoneSheetY, so it must run
 * before the next stone is taken in hand.
 */
#include "screens/board_drawing.h"

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "rules/game_state.h"
#include "rules/stone_sheet.h"
#include "screens/play_panels.h"

static const char* const BackgroundFiles[] = {"TAV0.PCX", "TAV5.PCX", "TAV22.PCX"};

void drawBoard() {
    // Any other value loads no background, and the stones go over what BoardPage already holds.
    if (Game.BoardBackground >= 1 && Game.BoardBackground <= 3) {
        loadPcxPicture(ComposePage, BoardPage, BackgroundFiles[Game.BoardBackground - 1], 1);
    }
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            const StoneId stone = Game.Board[cellIndex(column, row)];
            if (stone == 0) continue;
            const SheetPosition picture = stonePicturePosition(stone);
            noteStoneScratch(stone);
            blitRectTransparent(SheetPage, picture.x, picture.y, CellSize, CellSize, BoardPage,
                                static_cast<int16_t>(column * CellSize),
                                static_cast<int16_t>(row * CellSize));
        }
    }
}

void drawPlacedStone() {
    copyPage(BoardPage, ComposePage);
    // Opaque: the laid stone covers its whole cell, colour 0 included.
    blitRect(SheetPage, Game.StoneSheetX, Game.StoneSheetY, CellSize, CellSize, ComposePage,
             static_cast<int16_t>(Game.CursorColumn * CellSize),
             static_cast<int16_t>(Game.CursorRow * CellSize));
    // Saved back before drawStatusNumbers runs, so that anything it adds to ComposePage stays out
    // of the board picture.
    copyPage(ComposePage, BoardPage);
    drawStatusNumbers();
    showPage(ComposePage);
}
