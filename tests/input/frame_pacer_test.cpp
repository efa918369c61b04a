// When the screen is shown, timed headless on a display that changes only
// when the game shows it: at most once a frame and only when something
// changed, at the next frame's start for what the game drew while it waits,
// and the retrace wait's return at the start of the next frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "input/events.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/headless/headless.h"

namespace {

uint64_t frameOf(uint64_t ms) {
    return displayFrameAt(ms, 1000);
}
uint64_t startOf(uint64_t frame) {
    return displayFrameStart(frame, 1000);
}

void drawSomethingNew() {
    ++platformScreen()[0];
}

// The times the screen was shown while `program` ran (a move a minute
// later keeps the script from running out while it only looks).
std::vector<uint64_t> showsWhile(std::vector<ScriptAction> script,
                                 const std::function<void()>& program) {
    resetMouseState();
    resetInput();
    HeadlessConfig config;
    config.showsFrames = true;
    config.script = std::move(script);
    config.script.push_back(at(60000, moveTo(1, 1)));
    runHeadless(config, program);
    return headlessShows();
}

TEST(FramePacer, ShowsAtMostOnceAFrameAndOnlyWhenSomethingChanged) {
    // A game that draws anew before every look is shown once in each frame,
    // in every frame.
    const std::vector<uint64_t> busy = showsWhile({}, [] {
        while (platformNowMs() < 300) {
            drawSomethingNew();
            takeNextEvent(platformNowMs());
        }
    });
    ASSERT_FALSE(busy.empty());
    for (size_t k = 1; k < busy.size(); ++k) {
        EXPECT_EQ(frameOf(busy[k]), frameOf(busy[k - 1]) + 1) << busy[k];
    }
    EXPECT_GE(frameOf(busy.back()), frameOf(290));

    // One that drew once and then only looks is shown once.
    const std::vector<uint64_t> still = showsWhile({}, [] {
        drawSomethingNew();
        while (platformNowMs() < 300) takeNextEvent(platformNowMs());
    });
    EXPECT_EQ(still.size(), 1U);

    // Input alone, with nothing drawn, shows nothing.
    const std::vector<uint64_t> idle = showsWhile({at(100, clickAt(40, 30))}, [] {
        resetMouse();
        while (platformNowMs() < 300) readMouse();
    });
    EXPECT_TRUE(idle.empty());
}

TEST(FramePacer, WhatIsDrawnInAFrameAlreadyShownShowsAtTheNextFrameStart) {
    uint64_t drawnAgainMs = 0;
    const std::vector<uint64_t> shows = showsWhile({}, [&drawnAgainMs] {
        pauseFor(20);
        drawSomethingNew();
        takeNextEvent(platformNowMs());  // shown at this look
        drawSomethingNew();
        drawnAgainMs = platformNowMs();
        takeNextEvent(500);  // waits, and wakes to show it
    });
    ASSERT_EQ(shows.size(), 2U);
    EXPECT_EQ(frameOf(shows[0]), frameOf(drawnAgainMs));
    EXPECT_EQ(shows[1], startOf(frameOf(drawnAgainMs) + 1));
}

TEST(FramePacer, TheRetraceWaitShowsTheScreenAndReturnsAtTheNextFrameStart) {
    struct Wait {
        uint64_t calledMs, returnedMs;
    };
    std::vector<Wait> waits;
    const std::vector<uint64_t> shows = showsWhile({}, [&waits] {
        auto retrace = [&waits] {
            const uint64_t called = platformNowMs();
            waitForRetrace();
            waits.push_back({called, platformNowMs()});
        };
        pauseFor(5);
        drawSomethingNew();
        retrace();  // shown at once, in a frame of its own
        drawSomethingNew();
        retrace();  // back to back: shown at the frame's start
        drawSomethingNew();
        takeNextEvent(platformNowMs());  // shown at this look
        drawSomethingNew();
        retrace();  // this frame was shown: shown at the next frame's start
        retrace();  // nothing new: nothing shown
    });
    ASSERT_EQ(waits.size(), 4U);
    for (const Wait& wait : waits) {
        EXPECT_EQ(wait.returnedMs, startOf(frameOf(wait.calledMs) + 1)) << wait.calledMs;
    }
    ASSERT_EQ(shows.size(), 4U);
    EXPECT_EQ(shows[0], waits[0].calledMs);
    EXPECT_EQ(shows[1], waits[1].calledMs);
    EXPECT_EQ(frameOf(shows[2]), frameOf(waits[2].calledMs));
    EXPECT_EQ(shows[3], waits[2].returnedMs);
}

TEST(FramePacer, TheLookRightAfterInputShowsNothing) {
    // The game draws anew at every look; the press comes at 101. The screen
    // drawn before the game has read the press is not shown at the looks
    // that read it.
    const std::vector<uint64_t> shows = showsWhile({at(100, clickAt(40, 30))}, [] {
        resetMouse();
        while (platformNowMs() < 200) {
            drawSomethingNew();
            readMouse();
        }
    });
    ASSERT_FALSE(shows.empty());
    for (const uint64_t ms : shows) EXPECT_FALSE(ms > 100 && ms <= 102) << ms;
}

}  // namespace
