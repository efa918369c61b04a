#include "input/frame_pacer.h"

#include <algorithm>

namespace {

constexpr uint64_t NoFrame = UINT64_MAX;
constexpr uint64_t MsPerSecond = 1000;

uint64_t LastShownFrame = NoFrame;
void (*HeldLookWatcher)(uint64_t) = nullptr;

// True when a show is pending and the current frame has not been shown yet.
bool showDue() {
    return displayFrameAt(platformNowMs(), MsPerSecond) != LastShownFrame && platformShowPending();
}

// Shows the screen; the frame counts as shown even when the backend had
// nothing to draw into.
void show() {
    LastShownFrame = displayFrameAt(platformNowMs(), MsPerSecond);
    platformShow();
}

void showIfDue() {
    if (showDue()) show();
}

}  // namespace

bool pacedNextEvent(InputEvent& event, uint64_t deadlineMs, bool mayShow) {
    bool held = !mayShow;
    if (held && HeldLookWatcher != nullptr) HeldLookWatcher(platformNowMs());
    // Right after a wait that found nothing there is no input to look for.
    bool justWaited = false;
    for (;;) {
        if (!held && showDue()) {
            // Input already waiting is taken first: the frame shown after
            // it is the one the game draws from it.
            if (!justWaited && platformNextEvent(event, 0)) return true;
            show();
        }
        // Wake for the next frame only when there is something to show then
        // (at once when presenting was only held back).
        const uint64_t now = platformNowMs();
        uint64_t wake = deadlineMs;
        if (now < deadlineMs && platformShowPending()) {
            wake = std::min(wake, held ? now : nextFrameStartMs(now));
        }
        if (platformNextEvent(event, wake)) return true;
        if (wake >= deadlineMs) return false;
        held = false;
        justWaited = true;
    }
}

void showAndWaitForFrame() {
    // What the game drew shows in the current frame if that is still free;
    // showing then overlaps the wait instead of delaying the return.
    const uint64_t frameStart = nextFrameStartMs(platformNowMs());
    showIfDue();
    platformWaitUntil(frameStart);
    showIfDue();
}

uint64_t nextFrameStartMs(uint64_t nowMs) {
    return nextDisplayFrameStart(nowMs, MsPerSecond);
}

void resetFramePacer() {
    LastShownFrame = NoFrame;
}

void watchHeldLooks(void (*watcher)(uint64_t ms)) {
    HeldLookWatcher = watcher;
}
