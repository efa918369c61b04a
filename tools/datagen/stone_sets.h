// The four stone sets and the stone sheets that carry them.
//
// Set 1 polished stones with geometric symbols, set 2 carved and stained
// wood with nature symbols, set 3 dice with one to six pips, set 4 flat
// high-contrast tiles with bold black signs. In every set the colour is the
// stone's body (the six colours differ in lightness as well as in hue) and
// the pattern is the symbol on it.
#pragma once

#include "datagen/canvas.h"
#include "datagen/picture_words.h"
#include "platform/platform.h"
#include "screens/layout.h"

constexpr int StoneSetCount = 4;
constexpr int StoneSize = 25;

// Draws the stone of colour 1..6 and pattern 1..6 of the set with its
// top-left corner at (x, y), `size` pixels square. The pixels outside the
// stone's rounded outline are left as they are.
void drawStone(Canvas& canvas, int set, int colour, int pattern, int x, int y, int size);

// The full 320 x 200 stone sheet of the set: the 36 stones at
// (25 (colour - 1), 25 (pattern - 1)) with colour 0 around their corners,
// the score panel, the bonus panel with its clean number strip, the in-game
// menu box and the hint mark, the panels lettered with the words.
Canvas drawStoneSheet(int set, const PictureWords& words);

// The stone sheet regions (ScorePanelX, BonusPanelX, MenuBoxX, HintMarkX, ...)
// are the game's own, from screens/layout.h.
