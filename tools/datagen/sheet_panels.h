// The panels that every stone sheet carries besides its stones: the score
// panel, the bonus panel with its clean number strip (which holds the hint
// mark), and the in-game menu box. All sets share them.
#pragma once

#include "datagen/canvas.h"
#include "datagen/picture_words.h"

// The panels with words are lettered with the words given.

// 176 x 47; shown at (10, 10) of the screen, where the program draws four
// figures into it: two stone counts ending at x 100 and two scores ending at
// x 176, on rows 22 and 35.
void drawScorePanel(Canvas& canvas, const PictureWords& words, int x, int y);

// 116 x 108 at (x, y), and the 116 x 29 clean copy of its number field right
// below it (at y + 108), identical to the field at y + 79 so that copying the
// strip over the field restores it. The hint mark lies inside the strip.
void drawBonusPanel(Canvas& canvas, int x, int y);

// 116 x 58; shown at (100, 100): the seven items of the in-game menu.
void drawMenuBox(Canvas& canvas, const PictureWords& words, int x, int y);
// The take-back row in the change-turn row's style, in its slices at
// TakeBackSliceX, TakeBackSliceY (layout.h).
void drawTakeBackSlices(Canvas& canvas, const PictureWords& words);

// The 5 x 5 mark drawn on every cell where the stone in hand fits.
void drawHintMark(Canvas& canvas, int x, int y);
