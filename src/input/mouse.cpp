#include "input/mouse.h"

#include "platform/platform.h"

int16_t PointerX = 0;
int16_t PointerY = 0;
int16_t MouseButtons = 0;

// Neither is set before the first reset; afterwards exactly one is.
static bool PointerShown = false;
static bool PointerHidden = false;

void resetMouse() {
    platformMouseReset();
    PointerShown = false;
    PointerHidden = true;
}

void showPointer() {
    if (PointerHidden) {
        platformMouseShow();
        PointerHidden = false;
        PointerShown = true;
    }
}

void hidePointer() {
    if (PointerShown) {
        platformMouseHide();
        PointerShown = false;
        PointerHidden = true;
    }
}

void readPointerPosition() {
    int16_t x = 0;
    int16_t y = 0;
    int16_t buttons = 0;
    platformMouseRead(&x, &y, &buttons);
    PointerX = static_cast<int16_t>(x / 2);
    PointerY = y;
}

int16_t readMouseButtons() {
    int16_t x = 0;
    int16_t y = 0;
    int16_t buttons = 0;
    platformMouseRead(&x, &y, &buttons);
    return buttons;
}

void waitForButtonsUp() {
    while (readMouseButtons() != 0) {
    }
}

int16_t waitForClick() {
    do {
        MouseButtons = readMouseButtons();
    } while (MouseButtons != 0);
    do {
        readPointerPosition();
        MouseButtons = readMouseButtons();
    } while (MouseButtons == 0);
    return MouseButtons;
}

void resetMouseState() {
    PointerX = 0;
    PointerY = 0;
    MouseButtons = 0;
    PointerShown = false;
    PointerHidden = false;
}
