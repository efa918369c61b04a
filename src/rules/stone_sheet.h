// Where a stone's picture lies on the stone sheet: 36 pictures of 25 x 25,
// column by colour (colour - 1), row by pattern (pattern - 1). Pure
// arithmetic, shared by the game state (the position of the stone in hand)
// and the drawing.
#pragma once

#include <cstdint>

#include "rules/stones.h"

struct SheetPosition {
    int16_t x;
    int16_t y;
};

// The picture position of a colour column and a pattern row; negative
// values are clamped to 0.
SheetPosition sheetPositionOf(int colourColumn, int patternRow);

// Where the 25 x 25 picture of `stone` lies; the empty stone 0 gives (0, 0).
SheetPosition stonePicturePosition(StoneId stone);

// Keeps the drawing scratch values of the game state that the save file
// carries (ScratchStoneIndex, ScratchRowBase, ScratchColourColumn) for
// `stone`: the game notes them for every stone whose picture it draws or
// takes in hand.
void noteStoneScratch(StoneId stone);
