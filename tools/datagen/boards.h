// The three board backgrounds: the 12 x 8 grid of 25-pixel cells over
// x 0..299, and the side strip x 300..319 that carries the four figures of
// play (stones in the pouch, player, level and multiplier).
#pragma once

#include "datagen/canvas.h"

Canvas drawWoodBoard();    // TAV0.PCX
Canvas drawMarbleBoard();  // TAV5.PCX
Canvas drawFeltBoard();    // TAV22.PCX

// The side strip alone, shared by the three boards.
void drawSideStrip(Canvas& canvas);
