/*
 * Runs small programs on the headless platform under a script of moves, presses and keys, and
 * compares what the mouse and keyboard functions return or store with that script. A program that
 * loops for ever is ended by endRun in its script; the others end by returning. PointerX, PointerY
 * and MouseButtons are globals that outlive a run, so they can be read after runHeadless and are
 * reset before each test.
 */
#include "input/mouse.h"

#include <gtest/gtest.h>

#include "input/keyboard.h"
#include "platform/headless/headless.h"

namespace {

struct MouseTest : ::testing::Test {
    void SetUp() override { resetMouseState(); }
};

TEST_F(MouseTest, PointerPositionIsInScreenPixels) {
    struct Case {
        int x;
        int y;
    };
    for (const Case c : {Case{319, 199}, Case{0, 0}, Case{1, 5}, Case{160, 100}}) {
        HeadlessConfig config;
        config.script = {moveTo(c.x, c.y), callback([] {}), endRun()};
        runHeadless(config, [] {
            for (;;) readPointerPosition();
        });
        EXPECT_EQ(PointerX, c.x);
        EXPECT_EQ(PointerY, c.y);
    }
}

TEST_F(MouseTest, ReadingTheButtonsStoresNothing) {
    HeadlessConfig config;
    int16_t seen = 0;
    config.script = {moveTo(100, 50), press(LeftButton | RightButton), callback([] {}), endRun()};
    runHeadless(config, [&seen] {
        for (;;) seen = readMouseButtons();
    });
    // Left is 1 and right is 2, so both held read as 3. The globals below keep their reset values
    // because this reading does not store them.
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(PointerX, 0);
    EXPECT_EQ(MouseButtons, 0);
}

TEST_F(MouseTest, PointerShowsAndHidesOnlyAfterAReset) {
    HeadlessConfig config;
    runHeadless(config, [] {
        showPointer();  // before any reset: nothing
        EXPECT_FALSE(headlessPointerVisible());
        resetMouse();
        EXPECT_FALSE(headlessPointerVisible());
        showPointer();
        showPointer();
        EXPECT_TRUE(headlessPointerVisible());
        hidePointer();  // two shows need only one hide
        EXPECT_FALSE(headlessPointerVisible());
        hidePointer();
        showPointer();  // and two hides only one show
        EXPECT_TRUE(headlessPointerVisible());
        resetMouse();
        EXPECT_FALSE(headlessPointerVisible());
        showPointer();
        EXPECT_TRUE(headlessPointerVisible());
    });
}

TEST_F(MouseTest, WaitForClickReturnsThePressAndWhereItHappened) {
    struct Case {
        int buttons;
    };
    // The last case holds two buttons, as the result is a mask and not a single button.
    for (const Case c : {Case{LeftButton}, Case{RightButton}, Case{MiddleButton},
                         Case{LeftButton | RightButton}}) {
        HeadlessConfig config;
        // The move comes first because the position reported is the one read just before the press
        // is seen.
        config.script = {moveTo(123, 45), clickAt(123, 45, c.buttons)};
        int16_t result = 0;
        const RunEnd end = runHeadless(config, [&result] { result = waitForClick(); });
        EXPECT_EQ(end, RunEnd::Returned);
        EXPECT_EQ(result, c.buttons);
        EXPECT_EQ(MouseButtons, c.buttons);
        EXPECT_EQ(PointerX, 123);
        EXPECT_EQ(PointerY, 45);
    }
}

TEST_F(MouseTest, WaitForClickWaitsForTheReleaseOfAHeldButtonFirst) {
    HeadlessConfig config;
    // The left button is held at the start; it is let go, the pointer moves,
    // and only the next press ends the wait.
    config.script = {press(LeftButton), callback([] {}),  moveTo(10, 10),
                     release(),         moveTo(200, 150), press(RightButton)};
    int16_t result = 0;
    bool held = false;
    const RunEnd end = runHeadless(config, [&] {
        // Polls until the scripted press has arrived; otherwise waitForClick could start with no
        // button down and take that press as its click.
        while (readMouseButtons() == 0) {
        }
        held = true;
        result = waitForClick();
    });
    EXPECT_TRUE(held);
    EXPECT_EQ(end, RunEnd::Returned);
    EXPECT_EQ(result, RightButton);
    EXPECT_EQ(PointerX, 200);
    EXPECT_EQ(PointerY, 150);
}

TEST_F(MouseTest, KeyboardPassesKeyCodesOn) {
    HeadlessConfig config;
    config.script = {typeKeys({'a', 0, 83, 13})};
    std::vector<int> keys;
    runHeadless(config, [&keys] {
        // Looking does not take the key: 'a' is still the first code read below.
        while (!keyWaiting()) {
        }
        for (int i = 0; i < 4; ++i) keys.push_back(readKey());
    });
    EXPECT_EQ(keys, (std::vector<int>{'a', 0, 83, 13}));
}

}  // namespace
