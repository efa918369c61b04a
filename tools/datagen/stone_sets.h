// The four stone sets and the stone sheets that carry them.
//
// Set 1 polished stones with geometric symbols, set 2 carved and stained
// wood with nature symbols, set 3 dice with one to six pips, set 4 flat
// high-contrast tiles with bold black signs. In every set the colour is the
// stone's body (the six colours differ in lightness as well as in hue) and
// the pattern is the symbol on it.
#pragma once

#include "datagen/canvas.h"

constexpr int StoneSetCount = 4;
constexpr int StoneSize = 25;

// Draws the stone of colour 1..6 and pattern 1..6 of the set with its
// top-left corner at (x, y), `size` pixels square. The pixels outside the
// stone's rounded outline are left as they are.
void drawStone(Canvas& canvas, int set, int colour, int pattern, int x, int y, int size);

// The full 320 x 200 stone sheet of the set: the 36 stones at
// (25 (colour - 1), 25 (pattern - 1)) with colour 0 around their corners,
// the score panel, the bonus panel with its clean number strip, the in-game
// menu box and the hint mark.
Canvas drawStoneSheet(int set);

// The stone sheet regions.
constexpr int ScorePanelX = 1, ScorePanelY = 153, ScorePanelW = 176, ScorePanelH = 47;
constexpr int BonusPanelX = 203, BonusPanelY = 0, BonusPanelW = 116, BonusPanelH = 108;
constexpr int BonusStripX = 203, BonusStripY = 108, BonusStripH = 29;
constexpr int BonusFieldY = 79;  // where the strip is copied within the panel
constexpr int MenuBoxX = 203, MenuBoxY = 138, MenuBoxW = 116, MenuBoxH = 58;
constexpr int HintMarkX = 235, HintMarkY = 110, HintMarkSize = 5;
