#include "input/waits.h"

#include "input/events.h"
#include "input/frame_pacer.h"
#include "platform/platform.h"

namespace {

struct OpenStretch {
    bool open = false;  // a press cuts it short (quick mode, or skippable)
    uint64_t sinceMs = 0;
    bool cut = false;
    bool leavable = false;  // a way back leaves it
    bool left = false;
};

OpenStretch Stretch;

// True once a click has cut the open stretch short.
bool stretchCut() {
    if (Stretch.leavable && !Stretch.left && leaveTakenAfter(Stretch.sinceMs)) {
        Stretch.left = true;
        Stretch.cut = true;
        swallowHeldButtons();
    }
    if (Stretch.open && !Stretch.cut && pressTakenAfter(Stretch.sinceMs)) {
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

QuickStretch::QuickStretch() : QuickStretch(platformQuickWaits()) {}

QuickStretch::QuickStretch(bool cutByPress, bool leavable) {
    Stretch = OpenStretch{cutByPress, platformNowMs(), false, leavable, false};
}

bool QuickStretch::cut() const {
    return stretchCut();
}

bool QuickStretch::left() const {
    stretchCut();
    return Stretch.left;
}

// Also run when a headless run ends inside the stretch.
QuickStretch::~QuickStretch() {
    Stretch = OpenStretch{};
}

void waitForRetrace() {
    stopReading();
    showAndWaitForFrame();
}
