// The board picture in page 1 and the stone pictures of the stone sheet.
#pragma once

#include <cstdint>

#include "rules/stones.h"

struct SheetPosition {
    int16_t x;
    int16_t y;
};

// Where a stone picture lies on the stone sheet in page 2: column by colour
// (colour - 1), row by pattern (pattern - 1), 25 pixels each. Changes nothing.
SheetPosition sheetPositionOf(int colourColumn, int patternRow);

// Where the 25 x 25 picture of `stone` lies on the stone sheet in page 2;
// also keeps the drawing scratch values of the game state that the save
// file carries.
SheetPosition stonePicturePosition(StoneId stone);

// Rebuilds page 1 from the chosen background picture and every stone of Board.
void drawBoard();

// Draws the current stone into the board picture at the cursor cell and
// shows the frame.
void drawPlacedStone();
