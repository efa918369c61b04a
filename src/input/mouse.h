// The mouse: pointer position in screen pixels, the buttons, the pointer's
// visibility, and the waits for a click.
//
// Buttons are a bit set: 1 left, 2 right, 4 middle. The pointer state starts
// as neither shown nor hidden; resetMouse makes it hidden, and from then on
// showPointer and hidePointer switch it, each doing nothing when the pointer
// already is in the state asked for.
//
// Every reading takes the input that came since the last one (events.h says
// what counts). Readings that find nothing new wait for the next event: at
// most until the next frame while the picture may still change from the
// last input, then up to a tenth of a second. A game polling in a loop
// draws at most once a frame and sleeps while nothing happens.
#pragma once

#include <cstdint>

#include "input/events.h"

extern int16_t PointerX;      // column 0..319
extern int16_t PointerY;      // row 0..199
extern int16_t MouseButtons;  // buttons held at the last poll of waitForClick

// Resets the mouse; the pointer is hidden afterwards.
void resetMouse();
void showPointer();
void hidePointer();

// One reading of the mouse: position and buttons; nothing is stored.
MouseReading readMouse();

// Reads the pointer into PointerX and PointerY; the buttons of this reading
// are dropped.
void readPointerPosition();

// Reads and returns the buttons held now; nothing is stored.
int16_t readMouseButtons();

// Reads the buttons until none is held; nothing is stored.
void waitForButtonsUp();

// Waits until no button is held, then until one is; returns the buttons that
// ended the wait (also left in MouseButtons). PointerX and PointerY hold the
// position read just before the press was seen.
int16_t waitForClick();

// waitForClick on a screen that any click ends: keys, the pad and a finger
// choose where the pointer is, whatever screen lies under this one, and
// cancelling (Escape, B, Start) is the right button there.
int16_t waitForAnyClick();

// Pointer values and state back to program start (neither shown nor hidden).
void resetMouseState();
