// Scripted mouse and keyboard.
#include "platform/headless/headless_state.h"

void platformMouseReset() {
    Machine.PointerCounter = -1;
    Machine.Buttons = 0;
}

void platformMouseShow() {
    // Hides nest but shows stop at 0: two hides after a reset leave -3, and three shows are needed
    // to return to 0.
    if (Machine.PointerCounter < 0) ++Machine.PointerCounter;
}

void platformMouseHide() {
    --Machine.PointerCounter;
}

void platformMouseRead(int16_t* x640, int16_t* y, int16_t* buttons) {
    pollInput();
    *x640 = static_cast<int16_t>(Machine.PointerX * 2);
    *y = static_cast<int16_t>(Machine.PointerY);
    *buttons = static_cast<int16_t>(Machine.Buttons);
}

bool platformKeyWaiting() {
    pollInput();
    return !Machine.Keys.empty();
}

// Polls only while no key is queued; one already there is returned without another poll.
int platformReadKey() {
    while (Machine.Keys.empty()) pollInput();
    int key = Machine.Keys.front();
    Machine.Keys.pop_front();
    return key;
}
