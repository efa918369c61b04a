// The focus frame that shows keys, pad and fingers where a step would
// click: drawn onto the screen while the game waits, and taken off again
// before it goes on, so that the game's own picture never holds it.
#pragma once

#include <cstdint>

#include "input/zone.h"

// Four rings of pixels round the framed zone, the innermost on its edge; a
// light band of two between dark lines, so that it reads on light and dark
// pictures alike and leaves the button's face clear (entries of the shared
// palette: white and black). A thin frame is a light ring outside a dark
// one on the edge.
constexpr int FocusFrameWidth = 4;
constexpr int ThinFocusFrame = 2;
constexpr uint8_t FocusFrameLight = 15;
constexpr uint8_t FocusFrameDark = 0;

// Draws the frame of `width` rings (FocusFrameWidth or ThinFocusFrame)
// round `zone` (nothing for nullptr), taking off the one drawn before.
void drawFocusFrame(const Zone* zone, int width = FocusFrameWidth);
// Puts back the pixels the frame covered.
void eraseFocusFrame();
// Forgets the frame without putting anything back (a new screen).
void forgetFocusFrame();
