// The colour marks: a small white shape with a black rim in the top right
// corner of every stone, one shape per colour and the same in every set
// (1 disc, 2 triangle, 3 hollow square, 4 plus, 5 cross, 6 diamond), for
// players who cannot tell the stones' colours apart.
#pragma once

#include <cstdint>

// Side of a mark's shape, without its rim, and where its rim begins on the
// stone (from the stone's top-left corner).
constexpr int ColourMarkSize = 5;
constexpr int ColourMarkX = 17;
constexpr int ColourMarkY = 1;

// True when the shape of colour 1..6 covers pixel (x, y) of its 5 x 5 box.
bool colourMarkCovers(int colour, int x, int y);

// Draws the marks onto the 36 stones of the stone sheet in its page, when
// the player wants them (platformColourMarks); every screen that shows a
// stone takes it from there. The pixels round a stone's rounded corners
// stay colour 0.
void markStoneColours();
