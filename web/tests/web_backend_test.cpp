// The browser backend's rules that need no page: the language a browser's
// language tag gives, and how the page's input events become the game's.
#include "platform/web/web_backend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The language depends on the primary part of the tag, compared without regard to case: "DE-ch" is
// German. A prefix test alone would not do, since "dev" must give English, and "d" is too short to
// match. A null tag, from a browser that names no language, falls to German and not to English.
TEST(WebLanguage, GermanForGermanTagsAndNoneEnglishForTheRest) {
    struct Case {
        const char* tag;
        Language expected;
    };
    const Case cases[] = {
        {"de", Language::German},     {"de-AT", Language::German}, {"DE-ch", Language::German},
        {"", Language::German},       {nullptr, Language::German}, {"en-US", Language::English},
        {"fr", Language::English},    {"dev", Language::English},  {"d", Language::English},
        {"nl-BE", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageOfTag(c.tag), c.expected) << (c.tag == nullptr ? "(none)" : c.tag);
    }
}

// Every page event is a row of PageEventFields integers: kind, time in milliseconds, x, y, the
// button or pad number, and a code whose meaning depends on the kind. The tests fill the rows by
// position, so a change to that order has to be made in all of them.
TEST(WebEvents, PageEventsBecomeTheGamesEvents) {
    InputEvent event;
    const int32_t down[PageEventFields] = {PageButtonDown, 1234, 17, 42, 2, 0};
    // ASSERT and not EXPECT, because the checks below read fields that only a successful
    // conversion is known to fill.
    ASSERT_TRUE(pageEventToInput(down, &event));
    EXPECT_EQ(event.kind, InputKind::ButtonDown);
    EXPECT_EQ(event.timeMs, 1234u);
    EXPECT_EQ(event.x, 17);
    EXPECT_EQ(event.y, 42);
    EXPECT_EQ(event.button, 2);

    // Outside the screen the nearest edge, as a captured pointer gives it.
    const int32_t far[PageEventFields] = {PagePointerMoved, 5, 900, -3, 0, 0};
    // The screen is 320 x 200, so its last column is 319: x 900 becomes 319 and y -3 becomes 0.
    ASSERT_TRUE(pageEventToInput(far, &event));
    EXPECT_EQ(event.kind, InputKind::PointerMoved);
    EXPECT_EQ(event.x, 319);
    EXPECT_EQ(event.y, 0);
}

// For fingers and pad buttons the sixth field carries the index. Finger places are limited to the
// screen like the pointer's.
TEST(WebEvents, FingersAndPadButtonsKeepTheirIndexAndPlace) {
    struct Case {
        PageEvent kind;
        int32_t x;
        // The finger's index, which must come through unchanged; 9 is still accepted, while
        // PageFingers itself is refused in the last test.
        int32_t code;
        InputKind expected;
    };
    const Case cases[] = {
        {PageFingerDown, 30, 0, InputKind::FingerDown},
        {PageFingerMoved, 400, 1, InputKind::FingerMoved},
        {PageFingerUp, 31, 9, InputKind::FingerUp},
        {PageFingerCancelled, 0, 2, InputKind::FingerCancelled},
    };
    for (const Case& c : cases) {
        const int32_t fields[PageEventFields] = {c.kind, 77, c.x, 150, 0, c.code};
        InputEvent event;
        ASSERT_TRUE(pageEventToInput(fields, &event)) << c.kind;
        EXPECT_EQ(event.kind, c.expected) << c.kind;
        EXPECT_EQ(event.finger, c.code) << c.kind;
        // Only the upper limit is needed here, as no case has a negative x: 400 is expected as
        // 319, 30 stays 30.
        EXPECT_EQ(event.x, std::min(c.x, 319)) << c.kind;
        EXPECT_EQ(event.y, 150) << c.kind;
        EXPECT_EQ(event.timeMs, 77u) << c.kind;
    }

    // The position in this list is the number the page sends, 0 for Up through 9 for Y, so the
    // order is part of what is tested. The first number past it, 10, is refused in the last test.
    const PadButton buttons[] = {PadButton::Up,
                                 PadButton::Down,
                                 PadButton::Left,
                                 PadButton::Right,
                                 PadButton::A,
                                 PadButton::B,
                                 PadButton::Start,
                                 PadButton::LeftShoulder,
                                 PadButton::RightShoulder,
                                 PadButton::Y};
    for (int number = 0; number < 10; ++number) {
        const int32_t fields[PageEventFields] = {PagePadPressed, 5, 0, 0, 0, number};
        InputEvent event;
        ASSERT_TRUE(pageEventToInput(fields, &event)) << number;
        EXPECT_EQ(event.kind, InputKind::PadPressed);
        EXPECT_EQ(event.padButton, buttons[number]) << number;
    }
    // Let go, on the second pad; and that pad's stick, at its full reach
    // (not clamped to the screen).
    const int32_t released[PageEventFields] = {PagePadReleased, 5, 0, 0, 1, 3};
    InputEvent event;
    ASSERT_TRUE(pageEventToInput(released, &event));
    EXPECT_EQ(event.kind, InputKind::PadReleased);
    // Number 3 is Right in the list above.
    EXPECT_EQ(event.padButton, PadButton::Right);
    // Pad events carry the pad's number in the fifth field, where button events carry the mouse
    // button.
    EXPECT_EQ(event.pad, 1);
    // A stick's deflection travels in the x and y fields; limiting it like a place would turn
    // -32768 into 0 and lose the direction.
    const int32_t stick[PageEventFields] = {PageStickMoved, 5, -32768, 20000, 1, 0};
    ASSERT_TRUE(pageEventToInput(stick, &event));
    EXPECT_EQ(event.kind, InputKind::StickMoved);
    EXPECT_EQ(event.x, -32768);
    EXPECT_EQ(event.y, 20000);
    EXPECT_EQ(event.pad, 1);
}

// Characters arrive as Unicode and leave as code page 437, so 0xDC becomes 0x9A while 'A' keeps
// its value. Key codes pass through as characters. An extended key gives character 0 and its code
// as scanCode.
TEST(WebEvents, KeysGiveCodePage437CodesOrScanCodes) {
    struct Case {
        PageEvent kind;
        int32_t code;
        int character;
        int scanCode;
    };
    const Case cases[] = {
        {PageCharacter, 'A', 'A', 0},   {PageCharacter, 0xDC, 0x9A, 0},  // Ü
        {PageCharacter, 0xDF, 0xE1, 0},                                  // ß
        {PageKeyCode, 13, 13, 0},       {PageKeyCode, 8, 8, 0},
        {PageKeyCode, 26, 26, 0},  // Ctrl+Z
        {PageExtendedKey, 83, 0, 83},
    };
    for (const Case& c : cases) {
        const int32_t fields[PageEventFields] = {c.kind, 0, 0, 0, 0, c.code};
        InputEvent event;
        ASSERT_TRUE(pageEventToInput(fields, &event)) << c.code;
        EXPECT_EQ(event.kind, InputKind::Key);
        EXPECT_EQ(event.character, c.character) << c.code;
        EXPECT_EQ(event.scanCode, c.scanCode) << c.code;
    }
}

// Refusal is the false return value alone; what the event holds afterwards is not checked. Code 65
// is refused as a key code because letters come as PageCharacter, and an extended key of 0 would
// give neither a character nor a scan code.
TEST(WebEvents, EventsThatGiveNothingAreRefused) {
    const int32_t refused[][PageEventFields] = {
        {PageCharacter, 0, 0, 0, 0, 0x4E2D},  // no code page 437 code
        {PageCharacter, 0, 0, 0, 0, 10},      // control characters come as keys
        {PageCharacter, 0, 0, 0, 0, -5},
        {PageKeyCode, 0, 0, 0, 0, 65},
        {PageButtonDown, 0, 0, 0, 8, 0},  // a fourth button
        {PageExtendedKey, 0, 0, 0, 0, 0},
        {99, 0, 0, 0, 0, 0},
        // fingers and pad buttons the game has no place for
        {PageFingerDown, 0, 0, 0, 0, -1},
        {PageFingerUp, 0, 0, 0, 0, PageFingers},
        {PagePadPressed, 0, 0, 0, 0, 10},
        {PagePadPressed, 0, 0, 0, 0, -1},
    };
    for (const auto& fields : refused) {
        InputEvent event;
        EXPECT_FALSE(pageEventToInput(fields, &event)) << fields[0] << " " << fields[5];
    }
}

}  // namespace
