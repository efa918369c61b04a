// Time for the browser backend: the page's monotonic clock (the same one
// its input events are stamped with), the calendar, and the program's end.
#include <emscripten.h>

#include <cmath>
#include <ctime>

#include "platform/platform.h"

// Rounded up, as the page stamps its events: a wait until now + n
// milliseconds never lasts less than n.
uint64_t platformNowMs() {
    return static_cast<uint64_t>(std::ceil(emscripten_get_now()));
}

uint32_t platformClockSeconds() {
    return static_cast<uint32_t>(std::time(nullptr));
}

void platformExit() {
    throw ProgramExit{};
}
