// The rule explanation screen, opened from the main menu.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/stones.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

struct Shown {
    int colour;  // 0: no stone there
    int pattern;
};

struct RulePageView {
    Shown left, up, right, down, middle;
    int lineY;
    uint8_t lineColour;
    const char* line;
};

// What each page shows once the new stone has blinked: the stones around
// the middle cell, the new one in it, and one line of its text.
const RulePageView Pages[10] = {
    {{2, 1}, {}, {}, {}, {2, 1}, 150, 31, "GLEICHES MUSTER & GLEICHE FARBE"},
    {{2, 1}, {}, {}, {}, {2, 2}, 150, 31, "GLEICHE FARBEN & UNTERSCHIEDLICHE MUSTER"},
    {{2, 1}, {}, {}, {}, {3, 1}, 150, 31, "GLEICHES MUSTER & UNTERSCHIEDLICHE FARBE"},
    {{1, 1}, {}, {3, 2}, {}, {1, 2}, 140, 12, "ZWISCHEN STEINE LEGEN"},
    {{1, 1}, {}, {}, {3, 2}, {1, 2}, 140, 12, "AN STEINE ANLEGEN"},
    {{1, 1}, {2, 1}, {3, 2}, {}, {3, 1}, 140, 12, "ZWISCHEN STEINE LEGEN"},
    {{4, 1}, {2, 1}, {4, 1}, {3, 1}, {5, 1}, 150, 31, "F\x9aNF GLEICHE MUSTER MIT EVENTUELL"},
    {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, 160, 31, "UNTERSCHIEDLICHEN FARBEN"},
    {{2, 1}, {2, 1}, {3, 2}, {5, 1}, {3, 1}, 160, 31, "& VIER GLEICHE MUSTER"},
    {{1, 1}, {2, 1}, {3, 2}, {5, 1}, {3, 1}, 180, 6, "MAXIMALSCORE =  4.294.967.295"},
};

const std::string GoOnHint =
    "WEITER linke Maustaste EXIT rechte Maustaste dr\x81"
    "cken";

void expectStone(Shown stone, int x, int y) {
    const uint8_t colour =
        stone.colour == 0
            ? pictureGround("TAV8.PCX")
            : static_cast<uint8_t>(StoneColourBase + stoneOf(stone.colour, stone.pattern));
    EXPECT_TRUE(rectIs(0, x, y, 25, 25, colour)) << "cell at " << x << "," << y;
}

void expectPage(int number) {
    SCOPED_TRACE(testing::Message() << "page " << number + 1);
    const RulePageView& page = Pages[number];
    expectStone(page.left, 50, 50);
    expectStone(page.up, 75, 25);
    expectStone(page.right, 100, 50);
    expectStone(page.down, 75, 75);
    expectStone(page.middle, 75, 50);
    EXPECT_EQ(readTypedCentredText(0, page.line, page.lineY, page.lineColour), page.line);
    // Every page says how to go on, the last one too.
    EXPECT_EQ(readText(0, GoOnHint, 15, 190, 2), GoOnHint);
    // The first page says how to switch the sound and that colour marks exist.
    const char* note = "TASTE M: TON AN/AUS   FARBZEICHEN: EINE OPTION";
    EXPECT_EQ(readTypedCentredText(0, note, 130, 6) == note, number == 0);
    // The screen keeps the menu's colours and waits without a pointer.
    EXPECT_EQ(std::memcmp(headlessDisplayPalette(), picturePalette("TAV7.PCX").rgb, 765), 0);
    EXPECT_FALSE(headlessPointerVisible());
}

void expectMenu() {
    EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV7.PCX"));
    EXPECT_EQ(readText(0, "LEVEL 1", 250, 8, 31), "LEVEL 1");
    EXPECT_TRUE(headlessPointerVisible());
}

struct RuleScreen : ::testing::Test {
    TempDir user;
    Script script;
    void SetUp() override {
        script.toMainMenu();
        script.click(MenuRules);
    }
    RunEnd runScript() { return runGame({testDataDir(), user.path}, script); }
};

TEST_F(RuleScreen, RightButtonLeavesAtOnce) {
    GameState before{};
    script.check([&before] {
        expectPage(0);
        EXPECT_EQ(readTypedCentredText(0, "ABLEGEN  -->  NICHT ERLAUBT!", 160, 31),
                  "ABLEGEN  -->  NICHT ERLAUBT!");
        std::memcpy(&before, &Game, sizeof Game);
    });
    script.rightClick();
    script.check([&before] {
        expectMenu();
        EXPECT_EQ(std::memcmp(&before, &Game, sizeof Game), 0) << "the rules change no game state";
    });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(RuleScreen, LeftClicksGoThroughAllTenPages) {
    for (int number = 0; number < 10; ++number) {
        script.check([number] { expectPage(number); });
        // Both buttons together go on like the left one.
        script.click(Nowhere, number == 4 ? 3 : 1);
    }
    script.check([] { expectMenu(); });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

// Quick mode: a click while a page is built up (the stone blinking, the
// lines typed) draws the rest of it at once and does not turn the page;
// without quick mode the same click is dropped and the page takes its time.
constexpr uint32_t BlinkMs = 400;
constexpr uint64_t BlinksMs = 10 * BlinkMs;

struct QuickRun {
    uint64_t pageStartMs = 0;     // the first page's first blink pause
    bool drawnSoonAfter = false;  // the first page whole 50 ms after the click
};

// Opens the rules and clicks at `clickMs` (0: no click), then checks that
// the first page is still shown and that the next click turns it.
QuickRun runQuickRules(bool quick, uint64_t clickMs) {
    TempDir user;
    Script script;
    QuickRun seen;
    script.toMainMenu();
    script.check([&seen] {
        headlessOnDelay([&seen](uint32_t milliseconds) {
            if (milliseconds != BlinkMs) return;
            seen.pageStartMs = headlessVirtualMs();
            headlessOnDelay(nullptr);
        });
    });
    script.click(MenuRules);
    if (clickMs != 0) {
        // Held as long as a hand holds a click; the page is whole before
        // the release.
        script.add(at(clickMs, press(1)));
        script.add(at(clickMs + 150, release()));
        script.add(at(clickMs + 50, callback([&seen] {
                          seen.drawnSoonAfter =
                              readTypedCentredText(0, Pages[0].line, Pages[0].lineY,
                                                   Pages[0].lineColour) == Pages[0].line &&
                              readText(0, GoOnHint, 15, 190, 2) == GoOnHint;
                      })));
    }
    script.check([] { expectPage(0); });
    script.click(Nowhere);
    script.check([] { expectPage(1); });
    EXPECT_EQ(runGame({testDataDir(), user.path, quick}, script), RunEnd::ScriptDone);
    headlessOnDelay(nullptr);
    return seen;
}

TEST(RuleScreenQuick, AClickDrawsThePageAtOnceWithoutTurningIt) {
    const uint64_t start = runQuickRules(false, 0).pageStartMs;
    ASSERT_GT(start, 0u);
    struct Case {
        const char* name;
        bool quick;
        uint64_t clickAfterMs;
    };
    const Case cases[] = {
        {"quick, while the stone blinks", true, 1000},
        {"quick, while the lines are typed", true, BlinksMs + 200},
        {"not quick, while the stone blinks", false, 1000},
        {"not quick, while the lines are typed", false, BlinksMs + 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuickRun run = runQuickRules(c.quick, start + c.clickAfterMs);
        ASSERT_EQ(run.pageStartMs, start);
        EXPECT_EQ(run.drawnSoonAfter, c.quick);
    }
}

// The right button, Escape or the pad's B leave the rules while a page is
// still built up, in quick mode or not: the main menu is back at once, and
// what left it does nothing there.
TEST(RuleScreenLeave, TheWayBackLeavesWhileAPageIsBuiltUp) {
    const uint64_t start = runQuickRules(false, 0).pageStartMs;
    ASSERT_GT(start, 0u);
    struct Case {
        const char* name;
        bool quick;
        uint64_t afterMs;
        std::vector<ScriptAction> leave;  // its times after `afterMs`
    };
    const std::vector<Case> cases = {
        {"right button while the stone blinks", false, 1000, {at(0, press(2)), at(120, release())}},
        {"right button while the lines are typed",
         true,
         BlinksMs + 200,
         {at(0, press(2)), at(120, release())}},
        {"Escape while the stone blinks", false, 1000, {at(0, typeKeys({27}))}},
        {"the pad's B while the lines are typed",
         false,
         BlinksMs + 200,
         {at(0, pressPad(PadButton::B))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir user;
        Script script;
        script.toMainMenu();
        script.click(MenuRules);
        for (ScriptAction action : c.leave) {
            action.atMs += start + c.afterMs;
            script.add(action);
        }
        uint64_t menuMs = 0;
        script.check([&menuMs] {
            menuMs = headlessVirtualMs();
            expectMenu();
        });
        EXPECT_EQ(runGame({testDataDir(), user.path, c.quick}, script), RunEnd::ScriptDone);
        // The page would wait for a click once built up; the menu comes back
        // with its fade, without one.
        EXPECT_LT(menuMs, start + c.afterMs + 5000);
    }
}

}  // namespace
