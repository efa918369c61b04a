// Presenting held back after input, timed headless: the two looks after new
// input do not show the screen, so that the frame shown next is the one
// the game draws from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "input/events.h"
#include "input/frame_pacer.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"

namespace {

std::vector<uint64_t> HeldLooks;

// The looks held back while a game polls the mouse for 400 ms.
std::vector<uint64_t> heldWhilePolling(std::vector<ScriptAction> script) {
    resetMouseState();
    resetInput();
    HeldLooks.clear();
    watchHeldLooks([](uint64_t ms) { HeldLooks.push_back(ms); });
    HeadlessConfig config;
    config.script = std::move(script);
    runHeadless(config, [] {
        resetMouse();
        while (platformNowMs() < 400) readMouse();
    });
    watchHeldLooks(nullptr);
    return HeldLooks;
}

TEST(PresentHold, TheTwoLooksAfterInputDoNotShowTheScreen) {
    EXPECT_TRUE(heldWhilePolling({}).empty()) << "no input, nothing held";

    // A click: the move at 100, the press at 101, the release at 111; each
    // holds the two looks after it.
    const std::vector<uint64_t> held = heldWhilePolling({at(100, clickAt(40, 30))});
    ASSERT_FALSE(held.empty());
    EXPECT_LE(held.size(), 6U);
    for (const uint64_t ms : held) {
        EXPECT_TRUE((ms >= 100 && ms <= 103) || (ms >= 111 && ms <= 113)) << ms;
    }
}

TEST(PresentHold, EachInputHoldsOnlyTheLooksRightAfterIt) {
    // The pointer moved every 4 ms from 100 to 200: the screen is held back
    // only in the looks right after each move, never longer.
    std::vector<ScriptAction> script;
    for (int k = 0; k <= 25; ++k) script.push_back(at(100 + 4 * k, moveTo(10 + k, 20)));
    const std::vector<uint64_t> held = heldWhilePolling(script);
    ASSERT_FALSE(held.empty());
    EXPECT_LE(held.size(), 2U * 26);
    for (const uint64_t ms : held) {
        EXPECT_TRUE(ms >= 100 && ms <= 202 && (ms - 100) % 4 <= 2) << ms;
    }
}

}  // namespace
