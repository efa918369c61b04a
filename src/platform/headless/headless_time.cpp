// Virtual time and the end of a headless run.
#include "platform/headless/headless_state.h"

void platformDelay(uint32_t milliseconds) { advanceVirtualTime(milliseconds); }

uint32_t platformClockSeconds() {
    return Machine.Config.clockSeconds + static_cast<uint32_t>(Machine.VirtualMs / 1000);
}

void platformExit() { throw ProgramExit{}; }

void platformSetQuitHandler(void (*handler)()) { Machine.QuitHandler = handler; }
