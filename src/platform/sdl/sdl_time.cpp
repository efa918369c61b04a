// Time for the SDL backend: the monotonic clock and the calendar clock.
#include <chrono>
#include <ctime>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

uint64_t steadyNs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

// The clock counts from the first time anything asks for the time.
uint64_t clockOrigin() {
    static const uint64_t Origin = steadyNs();
    return Origin;
}

}  // namespace

uint64_t sdlNowNs() {
    uint64_t origin = clockOrigin();
    return steadyNs() - origin;
}

uint64_t platformNowMs() {
    return sdlNowNs() / 1000000;
}

uint32_t platformClockSeconds() {
    return static_cast<uint32_t>(std::time(nullptr));
}
