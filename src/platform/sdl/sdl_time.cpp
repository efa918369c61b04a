// Time for the SDL backend: the monotonic clock, the display's 70 Hz frame
// clock, real delays and the calendar clock.
#include <chrono>
#include <ctime>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr uint64_t NsPerSecond = 1000000000;
constexpr uint64_t FramesPerSecond = 70;

uint64_t steadyNs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

// The frame clock counts from the first time anything asks for the time.
uint64_t clockOrigin() {
    static const uint64_t Origin = steadyNs();
    return Origin;
}

}  // namespace

uint64_t sdlNowNs() {
    uint64_t origin = clockOrigin();
    return steadyNs() - origin;
}

uint64_t sdlFrameIndex(uint64_t ns) {
    return ns * FramesPerSecond / NsPerSecond;
}

// Rounded up, so that sdlFrameIndex(sdlFrameStartNs(k)) is k.
uint64_t sdlFrameStartNs(uint64_t frame) {
    return (frame * NsPerSecond + FramesPerSecond - 1) / FramesPerSecond;
}

uint64_t sdlNextFrameStartNs(uint64_t ns) {
    return sdlFrameStartNs(sdlFrameIndex(ns) + 1);
}

void platformDelay(uint32_t milliseconds) {
    sdlPauseBegins(milliseconds);
    const uint64_t deadline = sdlNowNs() + uint64_t{milliseconds} * 1000000;
    for (;;) {
        sdlPumpEvents();
        sdlPresentIfDue();
        uint64_t now = sdlNowNs();
        if (now >= deadline) return;
        // Wake for the next frame only when there is something to show then.
        uint64_t wake = deadline;
        if (sdlPresentPending()) {
            uint64_t frame = sdlNextFrameStartNs(now);
            if (frame < wake) wake = frame;
        }
        sdlWaitUntil(wake);
    }
}

uint32_t platformClockSeconds() {
    return static_cast<uint32_t>(std::time(nullptr));
}
