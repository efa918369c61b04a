// The headless backend: virtual time, scripted input and the ends of a run.
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

int readButtons() {
    int16_t x = 0, y = 0, b = 0;
    platformMouseRead(&x, &y, &b);
    return b;
}

TEST(Headless, ClickIsPressedThenReleasedAtItsPosition) {
    HeadlessConfig config;
    config.script = {clickAt(123, 45, 2)};
    RunEnd end = runHeadless(config, [] {
        while (readButtons() == 0) {
        }
        int16_t x = 0, y = 0, b = 0;
        platformMouseRead(&x, &y, &b);
        EXPECT_EQ(x, 246);  // 640 steps across the screen
        EXPECT_EQ(y, 45);
        EXPECT_EQ(b, 2);
        while (readButtons() != 0) {
        }
        platformExit();
    });
    EXPECT_EQ(end, RunEnd::ProgramExited);
}

TEST(Headless, UsedUpScriptEndsTheRunAndTimeIsVirtual) {
    HeadlessConfig config;
    config.script = {typeText("AB")};
    std::string typed;
    RunEnd end = runHeadless(config, [&] {
        platformDelay(60000);  // a minute passes at once
        for (;;) typed += static_cast<char>(platformReadKey());
    });
    EXPECT_EQ(end, RunEnd::ScriptDone);
    EXPECT_EQ(typed, "AB");
    EXPECT_GE(headlessVirtualMs(), 60000u);
}

TEST(Headless, RunsThatNeverWaitForInputTimeOut) {
    HeadlessConfig config;
    config.timeLimitMs = 5000;
    RunEnd end = runHeadless(config, [] {
        for (;;) platformWaitRetrace();
    });
    EXPECT_EQ(end, RunEnd::TimedOut);
    // 70 retrace waits make one second.
    EXPECT_NEAR(headlessRetraceWaits(), 350, 2);
}

void onQuit() {
    platformSetVideoMode(VideoModeText);
    platformPrintText("TSCH\x9aSS");
    platformExit();
}

TEST(Headless, ClosingTheWindowRunsTheQuitHandler) {
    HeadlessConfig config;
    config.script = {closeWindow()};
    RunEnd end = runHeadless(config, [] {
        platformSetQuitHandler(onQuit);
        platformSetVideoMode(VideoModeGraphics);
        for (;;) readButtons();
    });
    EXPECT_EQ(end, RunEnd::ProgramExited);
    EXPECT_EQ(headlessTextOutput(), "TSCH\xC3\x9CSS\n");
    EXPECT_EQ(headlessVideoMode(), VideoModeText);
}

TEST(Headless, PointerFollowsTheDriverCounter) {
    startHeadless({});
    platformMouseReset();
    EXPECT_FALSE(headlessPointerVisible());
    platformMouseShow();
    EXPECT_TRUE(headlessPointerVisible());
    platformMouseHide();
    platformMouseHide();
    platformMouseShow();
    EXPECT_FALSE(headlessPointerVisible());
}

}  // namespace
