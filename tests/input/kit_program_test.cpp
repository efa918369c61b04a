// A small program over the whole kit, driven by a script of user actions.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/temp_dir.h"
#include "text/entry.h"
#include "text/font.h"
#include "text/test_font.h"

namespace {

// Asks for a name on a composed screen, marks the first click with a
// stone-sized square, writes the name, and ends on a right click.
void namePrompt() {
    setVideoMode(VideoModeGraphics);
    resetMouse();
    for (int i = 0; i < 768; ++i) LoadedPalette.rgb[i] = static_cast<uint8_t>(i % 64);
    setBlackPalette();

    fillPage(3, 1);
    fillPage(9, 2);
    blitRect(2, 0, 0, 200, 30, 1, 60, 170);  // the field's box
    drawText(1, "NAME?", -1, 20, 0, Transparent);
    drawText(1, "NAME?", -1, 19, 15, Transparent);
    showPage(1);
    applyPalette();

    showPointer();
    waitForClick();
    hidePointer();
    fillPage(40, 2);
    blitRect(2, 0, 0, 25, 25, 0, PointerX, PointerY);

    enterText(180, 180, 10);
    drawText(0, EntryText, 10, 100, 14, 0);
    showPointer();
    for (;;) {
        if (waitForClick() == RightButton) platformExit();
    }
}

TEST(KitProgram, ScriptedSessionEntersANameAndQuits) {
    resetPages();
    resetMouseState();
    installTestFont();
    TempDir dir;
    HeadlessConfig config;
    config.script = {
        // waitForClick reports where the pointer was read just before the
        // press was seen, so a click comes after the move that aims it.
        moveTo(100, 100),
        moveTo(40, 50),
        clickAt(40, 50),
        typeText("anna"),
        typeKeys({8, 'e', 'x', 13}),
        moveTo(300, 10),
        clickAt(300, 10, LeftButton),  // not a right click: the program goes on
        screenshot(dir.file("shot.png")),
        moveTo(10, 10),
        clickAt(10, 10, RightButton),
        clickAt(20, 20, LeftButton),  // never reached
    };
    const RunEnd end = runHeadless(config, namePrompt);

    EXPECT_EQ(end, RunEnd::ProgramExited);
    EXPECT_EQ(headlessPendingActions(), 1);
    EXPECT_STREQ(EntryText, "ANNEX");
    EXPECT_EQ(PointerX, 10);
    EXPECT_EQ(PointerY, 10);
    EXPECT_TRUE(headlessPointerVisible());
    EXPECT_TRUE(fileExists(dir.file("shot.png")));

    const uint8_t* screen = platformScreen();
    // The title, centred: 5 characters start at 145.
    EXPECT_EQ(readGlyphs(0, 145, 19, 15, 5), "NAME?");
    // The square where the first click was, and the screen around it.
    for (int y = 50; y < 75; ++y) {
        for (int x = 40; x < 65; ++x) ASSERT_EQ(screen[y * 320 + x], 40) << x << "," << y;
    }
    EXPECT_EQ(screen[49 * 320 + 40], 3);
    EXPECT_EQ(screen[50 * 320 + 65], 3);
    // The name on the screen, and in the field at the right edge 180.
    EXPECT_EQ(readGlyphs(0, 10, 100, 14, 5), "ANNEX");
    EXPECT_EQ(readGlyphs(0, 150, 180, 15, 5), "ANNEX");
    EXPECT_EQ(screen[175 * 320 + 100], 9);
    // The display shows the loaded palette, entry 255 black.
    EXPECT_EQ(std::memcmp(headlessDisplayPalette(), LoadedPalette.rgb, 765), 0);
}

}  // namespace
