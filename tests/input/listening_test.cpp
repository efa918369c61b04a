// What the game hears of input that comes at a given moment: events pushed
// at fixed virtual times while the game pauses, waits for a retrace, polls
// or reads the other device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/program.h"
#include "input/events.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

struct Listening : ::testing::Test {
    void SetUp() override {
        resetMouseState();
        resetInput();
    }
};

// Runs `program` with the mouse reset at time 0 and `script`'s timed events,
// and a move of the pointer a minute later, so that readings that wait for
// the next event do not use the script up.
RunEnd runTimed(std::vector<ScriptAction> script, const std::function<void()>& program) {
    HeadlessConfig config;
    config.script = std::move(script);
    config.script.push_back(at(60000, moveTo(1, 1)));
    return runHeadless(config, [&program] {
        resetMouse();
        program();
    });
}

TEST_F(Listening, AClickDuringAPauseOrAFadeIsNotSeenAfterIt) {
    struct Case {
        const char* wait;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"pause", [] { pauseFor(300); }},
        {"retrace waits",
         [] {
             for (int i = 0; i < 20; ++i) waitForRetrace();
         }},
    };
    for (const Case& c : cases) {
        std::vector<int> readings;
        runTimed({at(100, clickAt(40, 30))}, [&] {
            readMouse();
            c.run();
            for (int i = 0; i < 4; ++i) readings.push_back(readMouse().buttons);
        });
        EXPECT_EQ(readings, (std::vector<int>{0, 0, 0, 0})) << c.wait;
    }
}

TEST_F(Listening, AButtonStillHeldAfterAPauseIsWhatTheGameReads) {
    MouseReading reading;
    runTimed({at(100, moveTo(40, 30)), at(100, press(LeftButton))}, [&] {
        pauseFor(300);
        reading = readMouse();
    });
    EXPECT_EQ(reading.buttons, LeftButton);
    EXPECT_EQ(reading.x, 40);
    EXPECT_EQ(reading.y, 30);
}

TEST_F(Listening, TwoClicksDuringAPauseDoNotEndTheNextWaitForAClick) {
    int16_t buttons = 0;
    uint64_t endedMs = 0;
    const RunEnd end =
        runTimed({at(100, clickAt(40, 30)), at(150, clickAt(41, 31)), at(500, moveTo(250, 150)),
                  at(550, clickAt(250, 150, RightButton))},
                 [&] {
                     pauseFor(300);
                     buttons = waitForClick();
                     endedMs = platformNowMs();
                 });
    EXPECT_EQ(end, RunEnd::Returned);
    EXPECT_EQ(buttons, RightButton);
    EXPECT_GT(endedMs, 550u);
    EXPECT_EQ(PointerX, 250);
    EXPECT_EQ(PointerY, 150);
}

TEST_F(Listening, AQuickClickBetweenTwoPollsIsSeenWithItsRelease) {
    // Press and release both come during the short pause after a reading
    // (virtual 1 to 6 ms), that is, between two readings.
    HeadlessConfig config;
    config.holdMs = 1;
    config.script = {at(3, clickAt(60, 70))};
    std::vector<int> readings;
    runHeadless(config, [&readings] {
        resetMouse();
        readMouse();
        pauseFor(5);
        for (int i = 0; i < 3; ++i) readings.push_back(readMouse().buttons);
    });
    // The press is reported to two readings, then the release.
    EXPECT_EQ(readings, (std::vector<int>{LeftButton, LeftButton, 0}));
}

TEST_F(Listening, KeysReachOnlyAGameThatReadsTheKeyboard) {
    struct Case {
        const char* while_;
        std::function<void()> run;
        bool kept;
    };
    const Case cases[] = {
        {"a pause", [] { pauseFor(300); }, false},
        {"mouse readings",
         [] {
             for (int i = 0; i < 3; ++i) readMouse();  // the last waits past 100 ms
         },
         false},
    };
    for (const Case& c : cases) {
        bool waiting = true;
        runTimed({at(100, typeText("A"))}, [&] {
            c.run();
            waiting = keyWaiting();
        });
        EXPECT_EQ(waiting, c.kept) << c.while_;
    }
    // A key typed while the entry pauses for 5 ms after a look is kept.
    int key = 0;
    runTimed({at(102, typeText("A"))}, [&key] {
        pauseFor(100);
        keyWaiting();
        pauseFor(5);
        key = keyWaiting() ? readKey() : -1;
    });
    EXPECT_EQ(key, 'A');
}

int QuitCalls = 0;

void quitOnce() {
    ++QuitCalls;
    // The orderly exit waits itself; a second close request meanwhile does
    // not start it again.
    pauseFor(100);
    platformExit();
}

TEST_F(Listening, ClosingTheWindowRunsTheQuitHandlerOnceFromAnyWait) {
    QuitCalls = 0;
    const RunEnd end = runTimed({at(50, closeWindow()), at(120, closeWindow())}, [] {
        setQuitHandler(quitOnce);
        for (;;) {
            waitForRetrace();
            pauseFor(500);
        }
    });
    EXPECT_EQ(end, RunEnd::ProgramExited);
    EXPECT_EQ(QuitCalls, 1);
    // Answered within the pause it came in, not at its end.
    EXPECT_LT(headlessVirtualMs(), 300u);
}

// The whole program: keys typed during the intro's pauses never reach the
// name asked for after it.
TEST(ListeningGame, KeysTypedInTheIntroNeverReachTheName) {
    TempDir user;
    Script script;
    script.add(at(500, typeText(" X\r")));
    script.add(at(4000, typeText("QQ")));
    script.toMainMenu("EVA");
    script.check([] { EXPECT_STREQ(Game.PlayerName[1], "EVA"); });
    script.quit();
    EXPECT_EQ(runGame({testDataDir(), user.path}, script), RunEnd::ProgramExited);
}

}  // namespace
