/*
 * Checks how colours travel from a palette file to the display and how they fade to black. Loading
 * fills LoadedPalette only; applyPalette then sends entries 0 to 254 to the display. Blackening
 * and fading leave the display and WorkPalette black but keep LoadedPalette, so the picture's
 * colours can be applied again. Fades are measured by counting retrace waits and by the platform's
 * virtual clock.
 */
#include "gfx/palette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/headless/headless.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The temporary directory serves as the data directory, so files written there are found by their
// bare names.
struct PaletteTest : ::testing::Test {
    TempDir dir;

    void SetUp() override {
        HeadlessConfig config;
        config.dataDir = dir.path;
        startHeadless(config);
        resetPalettes();
    }

    static Bytes display() {
        return Bytes(headlessDisplayPalette(), headlessDisplayPalette() + 768);
    }
    static Bytes loaded() { return Bytes(LoadedPalette.rgb, LoadedPalette.rgb + 768); }
    static void setLoaded(const Bytes& rgb) { std::memcpy(LoadedPalette.rgb, rgb.data(), 768); }

    // A palette with components 0..63 spread over the entries.
    static Bytes ramp() {
        Bytes rgb(768);
        // Because 5 is odd, any 64 bytes in a row hold each value from 0 to 63, so the brightest
        // component is 63.
        for (int i = 0; i < 768; ++i) rgb[i] = static_cast<uint8_t>((i * 5) % 64);
        return rgb;
    }
    // The first 765 bytes of `rgb` and black for entry 255.
    static Bytes shown(Bytes rgb) {
        // Entry 255 begins at byte 3 * 255 = 765.
        std::fill(rgb.begin() + 765, rgb.end(), 0);
        return rgb;
    }
};

TEST_F(PaletteTest, LoadingAPaletteFileLeavesTheDisplayAlone) {
    writeBytes(dir.file("KLVPAL1.PAL"), ramp());
    loadPaletteFile("KLVPAL1.PAL");
    EXPECT_EQ(loaded(), ramp());
    EXPECT_EQ(display(), Bytes(768, 0));

    // A missing file keeps the palette; a short one replaces only its start.
    loadPaletteFile("NONE.PAL");
    EXPECT_EQ(loaded(), ramp());
    writeBytes(dir.file("SHORT.PAL"), Bytes(6, 1));
    loadPaletteFile("SHORT.PAL");
    Bytes expected = ramp();
    std::fill(expected.begin(), expected.begin() + 6, 1);
    EXPECT_EQ(loaded(), expected);
}

TEST_F(PaletteTest, ApplyAndBlackSendEntriesUpTo254) {
    Bytes rgb(768, 40);
    setLoaded(rgb);
    applyPalette();
    EXPECT_EQ(display(), shown(rgb));  // entry 255 stays black

    setBlackPalette();
    EXPECT_EQ(display(), Bytes(768, 0));
    EXPECT_EQ(Bytes(WorkPalette.rgb, WorkPalette.rgb + 768), Bytes(768, 0));
    EXPECT_EQ(loaded(), rgb);

    applyPalette();
    EXPECT_EQ(display(), shown(rgb));
}

TEST_F(PaletteTest, FadeTakesOneFramePerStepOfTheBrightestComponent) {
    struct Case {
        int brightest;
        int entry;
    };
    // The last case puts the brightest component in entry 255, which the display does not receive;
    // it still sets the length of the fade.
    for (const Case c : {Case{40, 10}, Case{63, 0}, Case{1, 100}, Case{25, 255}}) {
        Bytes rgb(768, 0);
        rgb[c.entry * 3 + 1] = static_cast<uint8_t>(c.brightest);
        // A second component, capped at 10 so that it never exceeds the brightest, must not change
        // the number of frames.
        rgb[3] = static_cast<uint8_t>(c.brightest > 10 ? 10 : c.brightest);
        setLoaded(rgb);
        applyPalette();
        const int waits = headlessRetraceWaits();
        fadeOutPalette();
        EXPECT_EQ(headlessRetraceWaits() - waits, c.brightest) << c.entry;
        EXPECT_EQ(display(), Bytes(768, 0)) << c.entry;
        EXPECT_EQ(Bytes(WorkPalette.rgb, WorkPalette.rgb + 768), Bytes(768, 0)) << c.entry;
        EXPECT_EQ(loaded(), rgb) << c.entry;  // the picture's colours survive
    }
}

TEST_F(PaletteTest, FadeIsPacedByTheRetrace) {
    Bytes rgb(768, 0);
    rgb[5] = 63;
    setLoaded(rgb);
    const uint64_t start = headlessVirtualMs();
    fadeOutPalette();
    // 63 frames at 70 a second: about 0.9 s.
    EXPECT_NEAR(static_cast<double>(headlessVirtualMs() - start), 900.0, 20.0);
}

TEST_F(PaletteTest, FadeOfABlackPaletteDoesNothing) {
    setLoaded(Bytes(768, 0));
    const int waits = headlessRetraceWaits();
    const uint64_t start = headlessVirtualMs();
    fadeOutPalette();
    // With 0 as the brightest component there are no steps, so neither a retrace wait nor any time
    // passes.
    EXPECT_EQ(headlessRetraceWaits(), waits);
    EXPECT_EQ(headlessVirtualMs(), start);
}

TEST_F(PaletteTest, FadeStartsFromTheLoadedPaletteWhateverIsShown) {
    // Darkening a black display still runs the full fade from LoadedPalette.
    setLoaded(ramp());
    // This blackens the display and WorkPalette, which leaves LoadedPalette as the only source for
    // the 63 steps.
    setBlackPalette();
    const int waits = headlessRetraceWaits();
    fadeOutPalette();
    EXPECT_EQ(headlessRetraceWaits() - waits, 63);
    EXPECT_EQ(loaded(), ramp());
}

}  // namespace
