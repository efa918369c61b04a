#include "input/mouse.h"

#include "platform/platform.h"

int16_t PointerX = 0;
int16_t PointerY = 0;
int16_t MouseButtons = 0;

// Neither is set before the first reset; afterwards exactly one is.
static bool PointerShown = false;
static bool PointerHidden = false;

void resetMouse() {
    platformShowPointer(false);
    startReading(Device::Mouse);
    stopReading();  // the reset forgets the button changes not yet read
    PointerShown = false;
    PointerHidden = true;
}

void showPointer() {
    if (PointerHidden) {
        platformShowPointer(true);
        PointerHidden = false;
        PointerShown = true;
    }
}

void hidePointer() {
    if (PointerShown) {
        platformShowPointer(false);
        PointerShown = false;
        PointerHidden = true;
    }
}

// True when the last reading took new input: the game reads the position
// and the buttons with two readings, in either order, and draws from both.
static bool LastReadingTookInput = false;

// Takes what came since the last reading. With nothing new in this reading
// and the one before, and no button state left to report, waits for the
// next event until `deadlineMs`.
static MouseReading readMouseWaiting(uint64_t deadlineMs) {
    startReading(Device::Mouse);
    bool input = takeWaitingEvents();
    if (!input && !LastReadingTookInput && !mouseStatesPending()) {
        input = takeNextEvent(deadlineMs);
    }
    LastReadingTookInput = input;
    return nextMouseReading();
}

MouseReading readMouse() {
    return readMouseWaiting(nextFrameStartMs(platformNowMs()));
}

void readPointerPosition() {
    const MouseReading reading = readMouse();
    PointerX = reading.x;
    PointerY = reading.y;
}

int16_t readMouseButtons() {
    return readMouse().buttons;
}

void waitForButtonsUp() {
    while (readMouseButtons() != 0) {
    }
}

int16_t waitForClick() {
    // Nothing is drawn while the game waits for a click: a reading that
    // finds nothing new sleeps until the player does something.
    do {
        MouseButtons = readMouseWaiting(NoDeadline).buttons;
    } while (MouseButtons != 0);
    do {
        const MouseReading position = readMouseWaiting(NoDeadline);
        PointerX = position.x;
        PointerY = position.y;
        MouseButtons = readMouseWaiting(NoDeadline).buttons;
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
