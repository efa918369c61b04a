#include "input/waits.h"

#include "input/events.h"
#include "platform/platform.h"

void pauseFor(uint32_t milliseconds) {
    pauseBegins(milliseconds);
    const uint64_t deadline = platformNowMs() + milliseconds;
    while (platformNowMs() < deadline && takeNextEvent(deadline)) {
    }
}

void waitForRetrace() {
    stopReading();
    platformPresent();
}
