#include "input/mouse.h"

#include <algorithm>

#include "input/frame_pacer.h"
#include "input/navigation.h"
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

// The longest a quiet reading waits: a reading returns ten times a second
// at least, and at once on any event.
constexpr uint64_t QuietWaitMs = 100;

// The game reads the position and the buttons with two readings, in
// either order, and draws from both: the reading after new input does not
// wait; the next, and any after the game changed the screen, waits for an
// event at most until the next frame; once the picture stands still, a
// reading waits for the next event up to QuietWaitMs.
MouseReading readMouse() {
    startReading(Device::Mouse);
    bool took = takeWaitingEvents();
    // A finger held still long enough is a right click now.
    if (takeDueLongPress(platformNowMs())) took = true;
    const int quiet = countQuietReadings(took || mouseStatesPending());
    const bool drawing = screenChangedSinceLastReading();
    if (quiet >= 2) {
        const uint64_t now = platformNowMs();
        const bool frame = quiet == 2 || drawing;
        const uint64_t deadline =
            std::min(frame ? nextFrameStartMs(now) : now + QuietWaitMs, longPressDueMs());
        if (takeNextEvent(deadline)) countQuietReadings(true);
    }
    return nextMouseReading();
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
    do {
        MouseButtons = readMouseButtons();
    } while (MouseButtons != 0);
    do {
        readPointerPosition();
        MouseButtons = readMouseButtons();
    } while (MouseButtons == 0);
    return MouseButtons;
}

int16_t waitForAnyClick() {
    // Cancelling is the right button, which ends such a screen as well.
    static constexpr FocusPlan AnyClick{.cancel = {RightButton}};
    const FocusScope focus{AnyClick};
    return waitForClick();
}

void resetMouseState() {
    PointerX = 0;
    PointerY = 0;
    MouseButtons = 0;
    PointerShown = false;
    PointerHidden = false;
}
