#include "rules/board_drawing.h"

#include "game/play.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/pictures.h"

// Pages of the board picture, the stone sheet and the frame being composed.
constexpr PageId BoardPage = 1;
constexpr PageId SheetPage = 2;
constexpr PageId FramePage = 5;

static const char* const BackgroundFiles[] = {"TAV0.PCX", "TAV5.PCX", "TAV22.PCX"};

SheetPosition sheetPositionOf(int colourColumn, int patternRow) {
    const int x = colourColumn * CellSize;
    const int y = patternRow * CellSize;
    return SheetPosition{static_cast<int16_t>(x < 0 ? 0 : x), static_cast<int16_t>(y < 0 ? 0 : y)};
}

SheetPosition stonePicturePosition(StoneId stone) {
    // Column by colour, row by pattern; the division truncates toward zero,
    // so the empty stone 0 lands on (0, 0) after the clamping.
    const int index = static_cast<int>(stone) - 1;
    const int rowBase = index / 6 * 6;
    const int colourColumn = index - rowBase;
    Game.ScratchStoneIndex = static_cast<int16_t>(index);
    Game.ScratchRowBase = static_cast<int16_t>(rowBase);
    Game.ScratchColourColumn = static_cast<int16_t>(colourColumn);

    return sheetPositionOf(colourColumn, index / 6);
}

void drawBoard() {
    if (Game.BoardBackground >= 1 && Game.BoardBackground <= 3) {
        loadPcxPicture(5, BoardPage, BackgroundFiles[Game.BoardBackground - 1], 1);
    }
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            const StoneId stone = Game.Board[cellIndex(column, row)];
            if (stone == 0) continue;
            const SheetPosition picture = stonePicturePosition(stone);
            blitRectTransparent(SheetPage, picture.x, picture.y, CellSize, CellSize, BoardPage,
                                static_cast<int16_t>(column * CellSize),
                                static_cast<int16_t>(row * CellSize));
        }
    }
}

void drawPlacedStone() {
    copyPage(BoardPage, FramePage);
    // Opaque: the laid stone covers its whole cell, colour 0 included.
    blitRect(SheetPage, Game.StoneSheetX, Game.StoneSheetY, CellSize, CellSize, FramePage,
             static_cast<int16_t>(Game.CursorColumn * CellSize),
             static_cast<int16_t>(Game.CursorRow * CellSize));
    copyPage(FramePage, BoardPage);
    drawStatusNumbers();
    showPage(FramePage);
}
