// Calendar time and the end of a headless run.
#include <utility>

#include "platform/headless/headless_state.h"

void headlessOnDelay(std::function<void(uint32_t)> hook) {
    Machine.DelayHook = std::move(hook);
}

uint32_t platformClockSeconds() {
    return Machine.Config.clockSeconds + static_cast<uint32_t>(Machine.VirtualMs / 1000);
}

void platformExit() {
    throw ProgramExit{};
}

bool platformKeepSettings() {
    return true;  // the headless backend keeps no settings of its own
}

bool storeUserFile(const char*, bool) {
    return true;  // the files are on a disk
}

bool platformPlayerFilesKept() {
    return Machine.Config.filesKept;
}

bool platformPlaysElsewhere() {
    return Machine.Config.playsElsewhere && !Machine.TookOver;
}

void platformTakeOverPlay() {
    if (!platformPlaysElsewhere()) return;
    Machine.TookOver = true;
    if (Machine.Config.lastWritesElsewhere) Machine.Config.lastWritesElsewhere();
}
