#include "text/entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/pages.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "text/test_font.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Types `keys` into an entry field and returns EntryText afterwards.
std::string enter(const std::vector<int>& keys, uint8_t maxLength = 10) {
    std::strcpy(EntryText, "OLD");
    HeadlessConfig config;
    config.script = {typeKeys(keys)};
    const RunEnd end = runHeadless(config, [&] { enterText(180, 180, maxLength); });
    EXPECT_EQ(end, RunEnd::Returned);
    return EntryText;
}

std::vector<int> keysOf(const std::string& text) {
    std::vector<int> keys;
    for (unsigned char c : text) keys.push_back(c);
    return keys;
}

struct EntryTest : ::testing::Test {
    void SetUp() override {
        resetPages();
        resetMouseState();
        installTestFont();
    }
};

TEST_F(EntryTest, KeysAreFilteredRaisedAndEdited) {
    struct Case {
        std::vector<int> keys;
        std::string text;
    };
    const Case cases[] = {
        {keysOf("hans\r"), "HANS"},
        {keysOf("A B\r"), "A_B"},              // a space is stored as "_"
        {keysOf("_:[-.@^/{~Z\r"), "Z"},        // refused keys change nothing
        {keysOf("j\x81rgen\r"), "J\x9ARGEN"},  // umlauts as capitals
        {keysOf("\x84\x94\x81\x8E\x99\x9A\r"), "\x8E\x99\x9A\x8E\x99\x9A"},
        {keysOf("stra\xE1"
                "e\r"),
         "STRASSE"},                                       // the sharp s becomes SS
        {keysOf("ABCDEFGHI\xE1\x84\r"), "ABCDEFGHI\x8E"},  // SS only when both fit
        {keysOf("`09az\r"), "`09AZ"},                      // the backquote passes
        {keysOf("\bAB\b\r"), "A"},                         // Backspace, also on an empty field
        {{'A', 'B', 'C', 0, 83, 'D', '\r'}, "D"},          // Delete clears the whole field
        {{'A', 0, 71, 'B', '\r'}, "AB"},                   // other extended keys are ignored
        {{'A', 0, 'G', 'B', '\r'}, "AB"},                  // (whatever their second code)
        {keysOf("ABC\x1b"), ""},                           // Escape abandons the entry
        {keysOf("\r"), ""},
        {keysOf("ABCDEFGHIJKL\r"), "ABCDEFGHIJ"},  // at most 10 characters
        {keysOf("ABCDEFGHIJK\bZ\r"), "ABCDEFGHIZ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enter(c.keys), c.text) << std::string(c.keys.begin(), c.keys.end());
    }
}

TEST_F(EntryTest, MaxLengthIsHeldUpToTheBufferSize) {
    EXPECT_EQ(enter(keysOf("ABCD\r"), 3), "ABC");
    const std::string many(30, 'Q');
    EXPECT_EQ(enter(keysOf(many + "\r"), 40), std::string(23, 'Q'));
}

TEST_F(EntryTest, TextGrowsLeftOfTheRightEdgeWithTheCursorAfterIt) {
    HeadlessConfig config;
    config.script = {typeText("abcdefghij"), callback([] {
                         // Ten characters at right x 180 start at 120; the
                         // cursor stands at 182.
                         EXPECT_EQ(readGlyphs(0, 120, 180, 15, 10), "ABCDEFGHIJ");
                         EXPECT_EQ(firstColumnWith(0, 180, 15), 120);
                         const uint8_t cursor = surfaceOf(0)[180 * 320 + 184];
                         EXPECT_EQ(glyphAt(0, 182, 180, cursor), '<');
                     }),
                     typeText("\b"), callback([] {
                         EXPECT_EQ(readGlyphs(0, 126, 180, 15, 9), "ABCDEFGHI");
                         EXPECT_EQ(firstColumnWith(0, 180, 15), 126);
                         const uint8_t cursor = surfaceOf(0)[180 * 320 + 184];
                         EXPECT_EQ(glyphAt(0, 182, 180, cursor), '<');
                     }),
                     typeText("\r")};
    const RunEnd end = runHeadless(config, [] {
        fillPage(255, 0);  // a colour the cursor never takes
        enterText(180, 180, 10);
    });
    EXPECT_EQ(end, RunEnd::Returned);
    EXPECT_STREQ(EntryText, "ABCDEFGHI");
}

TEST_F(EntryTest, CursorCyclesThroughTheColoursWhileWaiting) {
    std::vector<int> seen;
    fillPage(0, 0);
    HeadlessConfig config;
    config.idleMs = 1;
    std::vector<ScriptAction> script;
    for (int i = 0; i < 260; ++i) {
        script.push_back(callback([&seen] { seen.push_back(surfaceOf(0)[180 * 320 + 184]); }));
    }
    script.push_back(typeText("\r"));
    config.script = script;
    // '<' has its column 2 set in row 0 in the test font.
    ASSERT_TRUE(glyphPixel('<', 0, 2));
    runHeadless(config, [] { enterText(180, 180, 10); });
    // One look per poll: colours 1, 2, ..., 200, then 0, 1, ...
    ASSERT_EQ(seen.size(), 260u);
    EXPECT_EQ(seen[0], 1);
    for (size_t i = 1; i < seen.size(); ++i) {
        ASSERT_EQ(seen[i], seen[i - 1] == 200 ? 0 : seen[i - 1] + 1) << i;
    }
}

TEST_F(EntryTest, EntryUsesPagesFourAndFiveAndHidesThePointer) {
    HeadlessConfig config;
    config.script = {typeText("ok\r")};
    Bytes before;
    const RunEnd end = runHeadless(config, [&before] {
        uint8_t* screen = platformScreen();
        for (int i = 0; i < SurfaceBytes; ++i) screen[i] = static_cast<uint8_t>(i % 97 + 100);
        before.assign(screen, screen + SurfaceBytes);
        fillPage(1, 4);
        fillPage(2, 5);
        resetMouse();
        showPointer();
        enterText(180, 180, 10);
    });
    EXPECT_EQ(end, RunEnd::Returned);
    EXPECT_FALSE(headlessPointerVisible());
    // Page 4 keeps the screen as it was; page 5 holds the last redraw.
    EXPECT_EQ(Bytes(surfaceOf(4), surfaceOf(4) + SurfaceBytes), before);
    EXPECT_EQ(readGlyphs(5, 168, 180, 15, 2), "OK");
    EXPECT_EQ(glyphAt(5, 182, 180, 0), '<');
    // Away from the field the screen is as before.
    EXPECT_EQ(Bytes(platformScreen(), platformScreen() + 170 * 320),
              Bytes(before.begin(), before.begin() + 170 * 320));
}

}  // namespace
