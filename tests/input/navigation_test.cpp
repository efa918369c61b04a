// Keys, pad buttons and fingers as the game's own clicks: which key is which
// step, how steps move the focus frame over a screen's zones, where
// choosing and cancelling click, what input during a pause or the name
// entry does, and the finger gestures.
#include "input/navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "input/events.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/headless/headless.h"
#include "support/mouseless_play.h"

namespace {

struct Navigating : ::testing::Test {
    void SetUp() override {
        resetMouseState();
        resetInput();
    }
};

// Six zones around a middle one (0): straight above (1) and below (2), far
// to the left (3), to the right a little lower (4), and up and to the right
// (5), nearer than 4 along the row but far off it.
constexpr Zone Cross[] = {{140, 90, 180, 110}, {140, 20, 180, 40},  {140, 160, 180, 180},
                          {20, 90, 60, 110},   {230, 95, 270, 115}, {200, 20, 240, 40}};
constexpr FocusPlan CrossPlan{.zones = Cross, .zoneCount = 6, .cancel = {2, 10, 190}};

// Zone 1's arrow clicks at once, with the right button for Page Up.
constexpr Zone Arrows[] = {{10, 10, 30, 30}, {100, 10, 120, 30}};
constexpr StepClick ArrowSteps[] = {{Step::PageUp, 1, 2}};
constexpr FocusPlan ArrowPlan{
    .zones = Arrows, .zoneCount = 2, .stepClicks = ArrowSteps, .stepClickCount = 1};

struct Click {
    int16_t buttons;
    int16_t x;
    int16_t y;
    uint64_t atMs;
    // The moment is checked on its own, within a frame.
    bool operator==(const Click& other) const {
        return buttons == other.buttons && x == other.x && y == other.y;
    }
};

std::ostream& operator<<(std::ostream& out, const Click& click) {
    return out << "button " << click.buttons << " at " << click.x << "," << click.y << " ("
               << click.atMs << " ms)";
}

// Runs the script against a game that waits for clicks under the plan (or
// none) until the script is used up; returns the clicks it took.
std::vector<Click> clicksUnder(const FocusPlan* plan, std::vector<ScriptAction> script,
                               int16_t (*wait)() = waitForClick) {
    std::vector<Click> clicks;
    HeadlessConfig config;
    config.script = std::move(script);
    runHeadless(config, [&clicks, plan, wait] {
        resetMouse();
        std::optional<FocusScope> focus;
        if (plan != nullptr) focus.emplace(*plan);
        for (;;) {
            wait();
            clicks.push_back({MouseButtons, PointerX, PointerY, platformNowMs()});
        }
    });
    return clicks;
}

// The zone framed after each of the keys.
std::vector<int> framedAfter(const FocusPlan& plan, std::initializer_list<KeyCode> keys,
                             std::vector<ScriptAction> before = {}) {
    std::vector<int> framed;
    for (const KeyCode key : keys) {
        before.push_back(keyPress(key));
        before.push_back(callback([&framed] { framed.push_back(framedZone()); }));
    }
    clicksUnder(&plan, std::move(before));
    return framed;
}

TEST_F(Navigating, KeysAndPadButtonsAreTheirSteps) {
    struct Case {
        int character;
        int scanCode;
        std::optional<Step> step;
    };
    const Case cases[] = {
        {13, 0, Step::Choose},   {' ', 0, Step::Choose},  {27, 0, Step::Cancel},
        {9, 0, Step::Next},      {0, 15, Step::Previous}, {0, 72, Step::Up},
        {0, 80, Step::Down},     {0, 75, Step::Left},     {0, 77, Step::Right},
        {0, 71, Step::First},    {0, 79, Step::Last},     {0, 73, Step::PageUp},
        {0, 81, Step::PageDown}, {0, 93, Step::Cancel},   {'a', 0, std::nullopt},
        {8, 0, Step::TakeBack},  {26, 0, Step::TakeBack}, {'h', 0, Step::Hint},
        {'H', 0, Step::Hint},    {0, 83, std::nullopt},   {'5', 0, std::nullopt},
        {'o', 0, Step::Options}, {'O', 0, Step::Options}, {0, 60, Step::Options},
        {'p', 0, std::nullopt},  {0, 59, std::nullopt},
    };
    for (const Case& c : cases) {
        Step step = Step::Cancel;
        const bool isStep = stepOfKey(c.character, c.scanCode, &step);
        EXPECT_EQ(isStep, c.step.has_value()) << c.character << "/" << c.scanCode;
        if (isStep && c.step) {
            EXPECT_EQ(step, *c.step) << c.character << "/" << c.scanCode;
        }
    }
    const std::pair<PadButton, Step> pad[] = {{PadButton::Up, Step::Up},
                                              {PadButton::Down, Step::Down},
                                              {PadButton::Left, Step::Left},
                                              {PadButton::Right, Step::Right},
                                              {PadButton::A, Step::Choose},
                                              {PadButton::B, Step::Cancel},
                                              {PadButton::Start, Step::Cancel},
                                              {PadButton::LeftShoulder, Step::PageDown},
                                              {PadButton::RightShoulder, Step::PageUp},
                                              {PadButton::Y, Step::TakeBack}};
    for (const auto& [button, step] : pad) {
        EXPECT_EQ(stepOfPadButton(button), step) << static_cast<int>(button);
    }
}

TEST_F(Navigating, ArrowsGoToTheNearestZoneThatWayAndStayWhereNoneIs) {
    // From the middle: right to 4 (5 lies nearer along the row but far off
    // it), back left, up, right to 5, left to 1, left to the far zone 3,
    // left again stays, down to 2.
    EXPECT_EQ(framedAfter(CrossPlan,
                          {RightKey, LeftKey, UpKey, RightKey, LeftKey, LeftKey, LeftKey, DownKey}),
              (std::vector<int>{4, 0, 1, 5, 1, 3, 3, 2}));
}

TEST_F(Navigating, TabWrapsBothWaysAndHomeAndEndGoToTheEnds) {
    EXPECT_EQ(framedAfter(CrossPlan, {ShiftTabKey, TabKey, TabKey, EndKey, HomeKey, PageUpKey}),
              (std::vector<int>{5, 0, 1, 5, 0, 0}));
}

TEST_F(Navigating, TheFocusStartsUnderThePointerAndFollowsTheMouseThatMoved) {
    // The mouse moved onto zone 2 before any key: Tab goes on to 3.
    EXPECT_EQ(framedAfter(CrossPlan, {TabKey}, {moveTo(160, 170)}), (std::vector<int>{3}));
    // Moved onto zone 4 after two steps: the frame goes, and the next step
    // starts from 4.
    std::vector<int> framed;
    auto note = [&framed] { framed.push_back(framedZone()); };
    clicksUnder(&CrossPlan, {keyPress(TabKey), keyPress(TabKey), callback(note), moveTo(250, 105),
                             callback(note), keyPress(UpKey), callback(note)});
    EXPECT_EQ(framed, (std::vector<int>{2, -1, 5}));
}

TEST_F(Navigating, ChoosingClicksTheFramedZonesMiddleAndCancellingThePlansClick) {
    EXPECT_EQ(clicksUnder(&CrossPlan, {keyPress(DownKey), keyPress(ReturnKey), keyPress(EscapeKey),
                                       ::pressPad(PadButton::A)}),
              (std::vector<Click>{{1, 160, 170, 0}, {2, 10, 190, 0}, {1, 160, 170, 0}}));
    // A step of the plan's own clicks at once where it says, seen there
    // although the pointer was elsewhere a moment before.
    EXPECT_EQ(clicksUnder(&ArrowPlan, {moveTo(200, 150), keyPress(PageUpKey),
                                       ::pressPad(PadButton::RightShoulder)}),
              (std::vector<Click>{{2, 110, 20, 0}, {2, 110, 20, 0}}));
    // Without a plan choosing clicks where the pointer is, and the other
    // steps do nothing; on a screen that any click ends, cancelling is the
    // right button there.
    const std::vector<ScriptAction> script{moveTo(33, 44),     keyPress(TabKey),
                                           keyPress(RightKey), keyPress(EscapeKey),
                                           keyPress(SpaceKey), ::pressPad(PadButton::B)};
    EXPECT_EQ(clicksUnder(nullptr, script), (std::vector<Click>{{1, 33, 44, 0}}));
    EXPECT_EQ(clicksUnder(nullptr, script, waitForAnyClick),
              (std::vector<Click>{{2, 33, 44, 0}, {1, 33, 44, 0}, {2, 33, 44, 0}}));
}

TEST_F(Navigating, OnTheBoardTheStoneStepsFromThePointersCellToTheEdges) {
    // Cells of 25 pixels, 4 columns by 3 rows; the cell holds the pointer
    // plus (6, 8).
    static constexpr FocusPlan Grid{.grid = {0, 0, 25, 4, 3, 6, 8}, .cancel = {2}};
    std::vector<std::pair<int, int>> at;
    auto note = [&at] { at.emplace_back(pointerState().x, pointerState().y); };
    std::vector<ScriptAction> script{moveTo(40, 20)};  // the cell (1, 1)
    for (const KeyCode key : {RightKey, RightKey, RightKey, DownKey, DownKey, HomeKey, PageUpKey,
                              EndKey, PageDownKey, UpKey, LeftKey}) {
        script.push_back(keyPress(key));
        script.push_back(callback(note));
    }
    script.push_back(keyPress(ReturnKey));
    script.push_back(keyPress(EscapeKey));
    const std::vector<Click> clicks = clicksUnder(&Grid, script);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{50, 25},
                                                    {75, 25},
                                                    {75, 25},
                                                    {75, 50},
                                                    {75, 50},
                                                    {0, 50},
                                                    {0, 0},
                                                    {75, 0},
                                                    {75, 50},
                                                    {75, 25},
                                                    {50, 25}}));
    EXPECT_EQ(clicks, (std::vector<Click>{{1, 50, 25, 0}, {2, 50, 25, 0}}));
    EXPECT_EQ(framedZone(), -1);
}

TEST_F(Navigating, AStepDuringAPauseIsDroppedLikeAClick) {
    MouseReading after;
    int framed = 0;
    HeadlessConfig config;
    config.script = {at(100, keyPress(TabKey)), at(110, keyPress(ReturnKey)),
                     at(120, ::pressPad(PadButton::A)), at(60000, moveTo(1, 1))};
    runHeadless(config, [&] {
        resetMouse();
        const FocusScope focus{CrossPlan};
        readMouse();
        pauseFor(300);
        for (int i = 0; i < 4; ++i) after = readMouse();
        framed = framedZone();
    });
    EXPECT_EQ(after.buttons, 0);
    EXPECT_EQ(after.x, 0);
    EXPECT_EQ(after.y, 0);
    EXPECT_EQ(framed, -1);
}

// The key codes the name entry reads from the script.
std::vector<int> keysRead(std::vector<ScriptAction> script, int count) {
    std::vector<int> codes;
    HeadlessConfig config;
    config.script = std::move(script);
    runHeadless(config, [&codes, count] {
        resetMouse();
        const FocusScope focus{CrossPlan};
        for (int i = 0; i < count; ++i) codes.push_back(readKey());
    });
    return codes;
}

TEST_F(Navigating, TheNameEntryTakesKeysAsTextAndThePadsAAsReturn) {
    EXPECT_EQ(
        keysRead({typeText("E"), keyPress(DownKey), keyPress(TabKey), keyPress(ReturnKey),
                  ::pressPad(PadButton::Start), ::pressPad(PadButton::A), ::pressPad(PadButton::B)},
                 7),
        (std::vector<int>{'E', 0, 80, 9, 13, 13, 27}));
    EXPECT_EQ(framedZone(), -1);
    EXPECT_EQ(pointerState().x, 0);
}

TEST_F(Navigating, ThePadsDPadSpellsANameLetterByLetter) {
    // Up types an A and turns it on to B; Right keeps it; Down types a Z
    // and turns it back to Y; Left rubs the Y out; a key typed in between
    // starts a new letter as Right does.
    const std::vector<ScriptAction> script{
        ::pressPad(PadButton::Up),    ::pressPad(PadButton::Up),
        ::pressPad(PadButton::Right), ::pressPad(PadButton::Down),
        ::pressPad(PadButton::Down),  ::pressPad(PadButton::Left),
        ::pressPad(PadButton::Up),    typeText("X"),
        ::pressPad(PadButton::Down),  ::pressPad(PadButton::A)};
    EXPECT_EQ(keysRead(script, 11),
              (std::vector<int>{'A', 8, 'B', 'Z', 8, 'Y', 8, 'A', 'X', 'Z', 13}));
}

TEST_F(Navigating, FingerGestures) {
    const ScriptAction cancel = [] {
        ScriptAction a = fingerUp(70, 70);
        a.fingerKind = InputKind::FingerCancelled;
        return a;
    }();
    struct Case {
        const char* gesture;
        std::vector<ScriptAction> script;
        std::vector<Click> clicks;
    };
    const Case cases[] = {
        {"a tap clicks where the finger lifts",
         {at(100, fingerDown(50, 60)), after(80, fingerUp(52, 61))},
         {{1, 52, 61, 180}}},
        {"a drag clicks where it lifts",
         {at(100, fingerDown(10, 10)), after(50, fingerMove(100, 100)),
          after(400, fingerMove(200, 120)), after(300, fingerUp(200, 120))},
         {{1, 200, 120, 850}}},
        {"a long press is the right button at 500 ms, while still held",
         {at(100, fingerDown(80, 80)), after(200, fingerMove(83, 84)),
          after(700, fingerUp(83, 84))},
         {{2, 83, 84, 600}}},
        {"two fingers are the right button",
         {at(100, fingerDown(30, 40, 0)), after(30, fingerDown(90, 40, 1)),
          after(40, fingerUp(90, 40, 1)), after(20, fingerUp(30, 40, 0))},
         {{2, 30, 40, 190}}},
        {"a finger the system takes clicks nothing, then or later",
         {at(100, fingerDown(70, 70)), after(50, cancel), after(900, tapAt(5, 5))},
         {{1, 5, 5, 1060}}},
        {"a finger reported down twice still ends with its lift",
         {at(100, fingerDown(50, 60)), after(20, fingerDown(50, 60)), after(60, fingerUp(52, 61)),
          after(900, tapAt(5, 5))},
         {{1, 52, 61, 180}, {1, 5, 5, 1090}}},
    };
    for (const Case& c : cases) {
        std::vector<ScriptAction> script = c.script;
        script.push_back(at(5000, moveTo(1, 1)));
        const std::vector<Click> clicks = clicksUnder(nullptr, script);
        EXPECT_EQ(clicks, c.clicks) << c.gesture;
        for (size_t k = 0; k < std::min(clicks.size(), c.clicks.size()); ++k) {
            // Seen within a frame of the gesture's end.
            EXPECT_GE(clicks[k].atMs, c.clicks[k].atMs) << c.gesture;
            EXPECT_LT(clicks[k].atMs, c.clicks[k].atMs + 20) << c.gesture;
        }
    }
}

TEST_F(Navigating, TheStoneFollowsAFingerWhileItTouches) {
    std::vector<std::pair<int, int>> at;
    auto note = [&at] { at.emplace_back(pointerState().x, pointerState().y); };
    clicksUnder(nullptr,
                {fingerDown(20, 30), after(40, callback(note)), after(10, fingerMove(120, 90)),
                 after(40, callback(note)), after(10, fingerUp(120, 90))});
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{20, 30}, {120, 90}}));
}

TEST_F(Navigating, TheFrameIsOnTheScreenOnlyWhileTheGameWaits) {
    bool shownWhileWaiting = false;
    int changedAfter = -1;
    HeadlessConfig config;
    config.script = {keyPress(DownKey),
                     callback([&] { shownWhileWaiting = frameDrawnAround(Cross[2]); }),
                     keyPress(ReturnKey)};
    runHeadless(config, [&] {
        std::fill(platformScreen(), platformScreen() + ScreenBytes, uint8_t{7});
        resetMouse();
        const FocusScope focus{CrossPlan};
        waitForClick();
        changedAfter =
            static_cast<int>(std::count_if(platformScreen(), platformScreen() + ScreenBytes,
                                           [](uint8_t pixel) { return pixel != 7; }));
    });
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_EQ(changedAfter, 0);
}

}  // namespace
