// What the game hears of a gamepad: the stick as a d-pad that presses once
// per push, a direction held pressing again after a pause, and those
// repeats in a running game, timed, as steps that a pause drops.
#include "input/pad_repeat.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "input/events.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "input/waits.h"
#include "platform/headless/headless.h"

namespace {

// Moves the stick through `positions` (x, y pairs), one a millisecond, and
// returns the presses it made.
std::vector<PadButton> pressesOf(const std::vector<std::pair<int, int>>& positions) {
    Stick stick;
    std::vector<PadButton> presses;
    uint64_t now = 1000;
    for (const auto& [x, y] : positions) {
        PadButton press;
        if (stickMoved(stick, x, y, now++, &press)) presses.push_back(press);
    }
    return presses;
}

TEST(PadRepeat, PressesOncePerPushInItsStrongerDirection) {
    using P = std::vector<PadButton>;
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> positions;
        P presses;
    };
    const Case cases[] = {
        {"resting and small moves", {{0, 0}, {15999, 0}, {0, -15999}, {-12000, 12000}}, P{}},
        {"each direction",
         {{32767, 0}, {0, 0}, {-32768, 0}, {0, 0}, {0, 20000}, {0, 0}, {0, -20000}},
         P{PadButton::Right, PadButton::Left, PadButton::Down, PadButton::Up}},
        {"the stronger axis wins",
         {{17000, -25000}, {0, 0}, {-30000, 20000}},
         P{PadButton::Up, PadButton::Left}},
        // Between the marks the stick stays as it was: wobbling about the
        // upper one presses once, and only falling below the lower lets go.
        {"wobble at the upper mark",
         {{16000, 0}, {15000, 0}, {17000, 0}, {8000, 0}, {16500, 0}},
         P{PadButton::Right}},
        {"let go below the lower mark",
         {{16000, 0}, {7999, 0}, {16000, 0}},
         P{PadButton::Right, PadButton::Right}},
        // Swung round without passing the middle: a new direction is a new
        // push once the old one's axis is let go.
        {"swung from right to down",
         {{30000, 0}, {23000, 23000}, {5000, 30000}},
         P{PadButton::Right, PadButton::Down}},
        {"held pushed", {{0, 30000}, {2000, 31000}, {-3000, 32000}, {0, 9000}}, P{PadButton::Down}},
    };
    for (const Case& c : cases) EXPECT_EQ(pressesOf(c.positions), c.presses) << c.name;
}

TEST(PadRepeat, AHeldDirectionRepeatsAfterAPauseAndStopsWhenLetGo) {
    HeldDirection held;
    PadButton press = PadButton::A;
    EXPECT_FALSE(repeatDue(held, 5000, &press)) << "nothing held";

    holdDirection(held, PadButton::Left, 1000);
    EXPECT_FALSE(repeatDue(held, 1000 + PadRepeatFirstMs - 1, &press));
    ASSERT_TRUE(repeatDue(held, 1000 + PadRepeatFirstMs, &press));
    EXPECT_EQ(press, PadButton::Left);
    EXPECT_FALSE(repeatDue(held, 1000 + PadRepeatFirstMs + PadRepeatMs - 1, &press));
    EXPECT_TRUE(repeatDue(held, 1000 + PadRepeatFirstMs + PadRepeatMs, &press));
    // A wait that overslept by seconds gives one press, not a burst.
    EXPECT_TRUE(repeatDue(held, 9000, &press));
    EXPECT_FALSE(repeatDue(held, 9000 + PadRepeatMs - 1, &press));

    releaseDirection(held, PadButton::Right);  // another direction's button
    EXPECT_TRUE(held.held);
    releaseDirection(held, PadButton::Left);
    EXPECT_FALSE(repeatDue(held, 20000, &press));

    // The stick repeats the direction it holds, and stops once let go.
    Stick stick;
    ASSERT_TRUE(stickMoved(stick, 0, -30000, 100, &press));
    EXPECT_TRUE(repeatDue(stick.held, 100 + PadRepeatFirstMs, &press));
    EXPECT_EQ(press, PadButton::Up);
    EXPECT_FALSE(stickMoved(stick, 0, -1000, 600, &press));
    EXPECT_FALSE(repeatDue(stick.held, 2000, &press));
}

// Six zones in a row, 0 at the left; a pad's Right walks the focus along it.
constexpr Zone Row[] = {{10, 90, 40, 110},   {60, 90, 90, 110},   {110, 90, 140, 110},
                        {160, 90, 190, 110}, {210, 90, 240, 110}, {260, 90, 290, 110}};
constexpr FocusPlan RowPlan{.zones = Row, .zoneCount = 6};

// The zone each click of the run chose, the game waiting for clicks under
// RowPlan after `pauseMs` of a pause.
std::vector<int> zonesChosen(std::vector<ScriptAction> script, uint32_t pauseMs = 0) {
    std::vector<int> chosen;
    HeadlessConfig config;
    config.script = std::move(script);
    runHeadless(config, [&chosen, pauseMs] {
        resetMouse();
        const FocusScope focus{RowPlan};
        if (pauseMs > 0) pauseFor(pauseMs);
        for (;;) {
            waitForClick();
            for (int k = 0; k < RowPlan.zoneCount; ++k) {
                if (Row[k].contains(PointerX, PointerY)) chosen.push_back(k);
            }
        }
    });
    return chosen;
}

struct PadInAGame : ::testing::Test {
    void SetUp() override {
        resetMouseState();
        resetInput();
    }
};

TEST_F(PadInAGame, AHeldDirectionStepsAgainUntilLetGo) {
    // Held from 100 to 720: steps at 100, 500 and 650, from zone 0 to 3.
    EXPECT_EQ(
        zonesChosen({at(100, holdPad(PadButton::Right)), at(720, releasePad(PadButton::Right)),
                     at(2000, pressPad(PadButton::A))}),
        std::vector<int>{3});
    // Pressed and let go before the pause is over: one step.
    EXPECT_EQ(
        zonesChosen({at(100, holdPad(PadButton::Right)), at(450, releasePad(PadButton::Right)),
                     at(2000, pressPad(PadButton::A))}),
        std::vector<int>{1});
    // Another direction's button let go changes nothing.
    EXPECT_EQ(
        zonesChosen({at(100, holdPad(PadButton::Right)), at(300, releasePad(PadButton::Left)),
                     at(720, releasePad(PadButton::Right)), at(2000, pressPad(PadButton::A))}),
        std::vector<int>{3});
}

TEST_F(PadInAGame, TheStickPushedAndHeldStepsLikeTheDpad) {
    // Pushed at 100, eased back between the marks at 300, let go at 560:
    // steps at 100 and 500.
    EXPECT_EQ(zonesChosen({at(100, moveStick(30000, 0)), at(300, moveStick(12000, 0)),
                           at(560, moveStick(0, 0)), at(2000, pressPad(PadButton::A))}),
              std::vector<int>{2});
}

TEST_F(PadInAGame, RepeatsDueDuringAPauseAreDropped) {
    // Held from 100 to 1200 through a pause that ends at 1000: the press and
    // the repeats at 500, 650, 800 and 950 come while the game pauses; only
    // the one at 1100 is heard.
    EXPECT_EQ(
        zonesChosen({at(100, holdPad(PadButton::Right)), at(1200, releasePad(PadButton::Right)),
                     at(3000, pressPad(PadButton::A))},
                    1000),
        std::vector<int>{1});
}

}  // namespace
