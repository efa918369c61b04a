// Virtual time and the end of a headless run.
#include <utility>

#include "platform/headless/headless_state.h"

void platformDelay(uint32_t milliseconds) {
    if (Machine.DelayHook) {
        auto hook = Machine.DelayHook;  // the hook may replace itself
        hook(milliseconds);
    }
    advanceVirtualTime(milliseconds);
}

void headlessOnDelay(std::function<void(uint32_t)> hook) {
    Machine.DelayHook = std::move(hook);
}

uint32_t platformClockSeconds() {
    return Machine.Config.clockSeconds + static_cast<uint32_t>(Machine.VirtualMs / 1000);
}

void platformExit() {
    throw ProgramExit{};
}

void platformSetQuitHandler(void (*handler)()) {
    Machine.QuitHandler = handler;
}

bool platformKeepSettings() {
    return true;  // the headless backend keeps no settings of its own
}
