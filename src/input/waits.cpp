#include "input/waits.h"

#include "input/events.h"
#include "platform/platform.h"

namespace {

struct OpenStretch {
    bool open = false;  // only in quick mode
    uint64_t sinceMs = 0;
    bool cut = false;
};

OpenStretch Stretch;

// True once a click has cut the open stretch short.
bool stretchCut() {
    if (!Stretch.open) return false;
    if (!Stretch.cut && pressTakenAfter(Stretch.sinceMs)) {
        Stretch.cut = true;
        swallowHeldButtons();
    }
    return Stretch.cut;
}

}  // namespace

void pauseFor(uint32_t milliseconds) {
    if (stretchCut()) return;
    pauseBegins(milliseconds);
    const uint64_t deadline = platformNowMs() + milliseconds;
    while (platformNowMs() < deadline && takeNextEvent(deadline) && !stretchCut()) {
    }
}

QuickStretch::QuickStretch() {
    Stretch = OpenStretch{platformQuickWaits(), platformNowMs(), false};
}

// Also run when a headless run ends inside the stretch.
QuickStretch::~QuickStretch() {
    Stretch = OpenStretch{};
}

void waitForRetrace() {
    stopReading();
    platformPresent();
}
