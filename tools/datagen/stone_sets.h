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

// The ramp of each stone colour (palette_design.h: stoneRamp) runs through
// three anchors in 8-bit RGB: dark at its first entry, mid at its seventh,
// light at its last.
struct StoneColourAnchors {
    int dark[3];
    int mid[3];
    int light[3];
};
// Colours 1..6: vermilion, sun yellow, sea green, royal blue, orchid, pearl
// white. They differ in lightness as well as in hue, so that the bodies stay
// apart for eyes that miss red, green or blue (tests/datagen:
// stone_colour_vision_test.cpp); in particular the blue is deep and the
// orchid light, which the eye without red would otherwise see as one blue.
constexpr StoneColourAnchors StoneColours[6] = {
    {{39, 5, 3}, {196, 51, 30}, {255, 195, 169}},
    {{96, 70, 18}, {255, 222, 24}, {255, 253, 208}},
    {{8, 41, 31}, {83, 200, 146}, {198, 248, 222}},
    {{0, 0, 31}, {26, 63, 165}, {140, 155, 204}},
    {{37, 6, 43}, {166, 104, 217}, {252, 223, 255}},
    {{64, 68, 83}, {242, 249, 252}, {228, 244, 255}},
};

// Draws the stone of colour 1..6 and pattern 1..6 of the set with its
// top-left corner at (x, y), `size` pixels square. The pixels outside the
// stone's rounded outline are left as they are.
void drawStone(Canvas& canvas, int set, int colour, int pattern, int x, int y, int size);

// The pixels of the symbol of pattern 1..6 in the set (a die's pips), on a
// stone `size` pixels square: what must stay legible against the body.
Mask stoneSymbol(int set, int pattern, int size);

// The full 320 x 200 stone sheet of the set: the 36 stones at
// (25 (colour - 1), 25 (pattern - 1)) with colour 0 around their corners,
// the score panel, the bonus panel with its clean number strip, the in-game
// menu box and the hint mark, the panels lettered with the words.
Canvas drawStoneSheet(int set, const PictureWords& words);

// The stone sheet regions (ScorePanelX, BonusPanelX, MenuBoxX, HintMarkX, ...)
// are the game's own, from screens/layout.h.
