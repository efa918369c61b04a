// The headless backend: virtual time, scripted input as timestamped events,
// and the ends of a run.
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/standard_palette.h"
#include "platform/platform.h"

namespace {

// Every event until the deadline passes (or the run ends), waiting for each.
void eventsUntil(uint64_t deadlineMs, std::vector<InputEvent>& events) {
    // The loop ends when a call returns false at the deadline. With NoDeadline a used-up script
    // ends the run inside the call, so control does not come back here.
    InputEvent event;
    while (platformNextEvent(event, deadlineMs)) events.push_back(event);
}

TEST(Headless, AClickIsAMoveAPressAndAReleaseWithTheirTimes) {
    HeadlessConfig config;
    // The time between press and release: the move comes at 100, the press a millisecond later at
    // 101, the release at 101 + 10 = 111.
    config.holdMs = 10;
    config.script = {at(100, clickAt(123, 45, 2))};
    std::vector<InputEvent> events;
    runHeadless(config, [&events] { eventsUntil(1000, events); });
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputKind::PointerMoved);
    EXPECT_EQ(events[0].timeMs, 100u);
    EXPECT_EQ(events[1].kind, InputKind::ButtonDown);
    EXPECT_EQ(events[1].timeMs, 101u);
    EXPECT_EQ(events[2].kind, InputKind::ButtonUp);
    EXPECT_EQ(events[2].timeMs, 111u);
    for (const InputEvent& e : events) {
        EXPECT_EQ(e.x, 123);
        EXPECT_EQ(e.y, 45);
    }
    EXPECT_EQ(events[1].button, 2);
    // The wait ended at its deadline, not before.
    EXPECT_EQ(headlessVirtualMs(), 1000u);
}

TEST(Headless, WaitsJumpToTheNextEventOrTheDeadlineAndLooksCostAMillisecond) {
    HeadlessConfig config;
    // Three codes, two events: 'a' stands alone, while 0 and 83 together make one event with
    // character 0 and scan code 83.
    config.script = {at(5000, typeKeys({'a', 0, 83}))};
    RunEnd end = runHeadless(config, [] {
        InputEvent event;
        EXPECT_FALSE(platformNextEvent(event, 0));  // a look
        EXPECT_EQ(platformNowMs(), 1u);
        EXPECT_FALSE(platformNextEvent(event, 300));  // a pause passes at once
        EXPECT_EQ(platformNowMs(), 300u);
        ASSERT_TRUE(platformNextEvent(event, NoDeadline));
        EXPECT_EQ(event.timeMs, 5000u);
        EXPECT_EQ(event.character, 'a');
        ASSERT_TRUE(platformNextEvent(event, NoDeadline));
        EXPECT_EQ(event.character, 0);  // an extended key: its scan code
        EXPECT_EQ(event.scanCode, 83);
        // Nothing is left to wait for, so the call does not return and the clock stays at 5000,
        // the time of the last key.
        platformNextEvent(event, NoDeadline);
        ADD_FAILURE() << "the used-up script ends the run";
    });
    EXPECT_EQ(end, RunEnd::ScriptDone);
    EXPECT_EQ(headlessVirtualMs(), 5000u);
}

TEST(Headless, UntimedActionsComeOnlyToAProgramThatLooksForInput) {
    HeadlessConfig config;
    config.idleMs = 40;
    config.script = {moveTo(7, 8)};
    // Declared outside the body because platformExit leaves the body at once and the event is
    // checked after the run.
    InputEvent event;
    RunEnd end = runHeadless(config, [&event] {
        EXPECT_FALSE(platformNextEvent(event, 10000));  // pausing is not looking
        int looks = 0;
        while (!platformNextEvent(event, 0)) ++looks;
        // The pause left the clock at 10000. Each look costs 1 ms, so 39 fail and the 40th returns
        // the move at 10040.
        EXPECT_EQ(looks, 39);  // the 40th look brings the move
        platformExit();
    });
    EXPECT_EQ(end, RunEnd::ProgramExited);
    EXPECT_EQ(event.kind, InputKind::PointerMoved);
    EXPECT_EQ(event.timeMs, 10040u);
}

TEST(Headless, RunsThatNeverWaitForInputTimeOut) {
    HeadlessConfig config;
    // The loop below has no exit of its own and asks for no input, so only this limit stops it: 5
    // seconds at 70 frames each make about 350 waits.
    config.timeLimitMs = 5000;
    RunEnd end = runHeadless(config, [] {
        for (;;) platformWaitUntil(nextDisplayFrameStart(platformNowMs(), 1000));
    });
    EXPECT_EQ(end, RunEnd::TimedOut);
    // 70 waits for a frame make one second.
    EXPECT_NEAR(headlessRetraceWaits(), 350, 2);
}

TEST(Headless, ClosingTheWindowIsAQuitEvent) {
    HeadlessConfig config;
    config.script = {closeWindow()};
    std::vector<InputEvent> events;
    // The quit event does not end the run by itself; the loop waits again, finds the script used
    // up and so gets ScriptDone.
    RunEnd end = runHeadless(config, [&events] { eventsUntil(NoDeadline, events); });
    EXPECT_EQ(end, RunEnd::ScriptDone);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputKind::Quit);
}

TEST(Headless, TextModePrintsAsUtf8AndThePointerShowsAsAsked) {
    startHeadless({});
    platformSetVideoMode(VideoModeGraphics);
    EXPECT_FALSE(headlessPointerVisible());
    platformShowPointer(true);
    EXPECT_TRUE(headlessPointerVisible());
    platformShowPointer(false);
    EXPECT_FALSE(headlessPointerVisible());
    platformSetVideoMode(VideoModeText);
    // Byte 0x9A is Ü in code page 437, which is C3 9C in UTF-8. The line end in the expected text
    // is added by the print call.
    platformPrintText("TSCH\x9aSS");
    EXPECT_EQ(headlessTextOutput(), "TSCH\xC3\x9CSS\n");
    EXPECT_EQ(headlessVideoMode(), VideoModeText);
}

}  // namespace

TEST(Headless, GraphicsModeStartsBlackWithTheStandardPalette) {
    HeadlessConfig config;
    // Palette and pixel are both changed before the second switch, so a switch that reset only one
    // of them would fail below. The checks read the state that outlives the run.
    runHeadless(config, [] {
        platformSetVideoMode(VideoModeGraphics);
        const uint8_t grey[3] = {30, 30, 30};
        platformSetPalette(grey, 1);
        platformScreen()[100] = 7;
        // A second switch gives the mode's palette and a black screen again.
        platformSetVideoMode(VideoModeGraphics);
    });
    uint8_t standard[768];
    standardVgaPalette(standard);
    EXPECT_EQ(std::vector<uint8_t>(headlessDisplayPalette(), headlessDisplayPalette() + 768),
              std::vector<uint8_t>(standard, standard + 768));
    EXPECT_EQ(platformScreen()[100], 0);
    // Checks the reference table itself, at the red part of entry 7 (byte 21); comparing two
    // equally wrong palettes would otherwise pass.
    EXPECT_EQ(standard[7 * 3], 42) << "entry 7 is the EGA's light grey";
}
