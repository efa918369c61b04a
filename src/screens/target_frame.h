// The target frame of mouse play: a thin two-line frame around the board
// cell the stone in hand would be laid in, drawn under the floating stone,
// so that the player sees which cell the stone's corner points at.
#pragma once

#include <cstdint>

#include "gfx/pages.h"

// The stone's target cell is the one holding this point of its picture.
constexpr int16_t TargetOffsetX = 6;
constexpr int16_t TargetOffsetY = 8;

// The frame's light line between two dark ones: white reads apart from the
// felt's dashed cell lines, and the dark lines keep it apart from a stone
// of any colour beside or under it, a yellow or a white one too.
constexpr uint8_t TargetFrameLight = 15;
constexpr uint8_t TargetFrameDark = 0;

// Frames the 25 x 25 cell whose top-left pixel is (cellX, cellY) on the
// page: its outermost ring of pixels dark, the next light, the third dark.
void drawTargetFrame(PageId page, int16_t cellX, int16_t cellY);
