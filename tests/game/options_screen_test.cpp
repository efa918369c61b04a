// The options screen in whole-program runs: the main menu's button and the
// options key lead there (also from play), keys and clicks reach every row,
// each click changes its own option and hands the options over at once, a
// new language holds from the next picture, and the way back returns where
// the player came from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/pages.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

constexpr int ReturnCode = 13;
constexpr int TabCode = 9;
constexpr int EscapeCode = 27;
const std::vector<int> HomeKey = {0, 71};
const std::vector<int> F2Key = {0, 60};

// The rows' values are drawn from x 220, a row below the row's top.
constexpr int ValueX = 220;
constexpr int valueY(int row) {
    return 29 + 12 * row;
}
constexpr uint8_t ValueColour = 31;

struct OptionsScreen : ::testing::Test {
    TempDir user;
    Script script;
    HeadlessConfig config;
    void SetUp() override {
        config.dataDir = testDataDir();
        config.userDir = user.path;
        script.toMainMenu();
    }
    RunEnd run() {
        config.script = script.actions;
        return runHeadless(config, runProgram);
    }
    Script& key(const std::vector<int>& codes) { return script.add(typeKeys(codes)); }
};

bool screenIs(const char* picture) {
    return pixelAt(0, 0, 0) == pictureGround(picture);
}

// The board in play: the screen is the board page but for the stone in
// hand, its frame and the figures drawn over it.
bool boardShown() {
    int same = 0;
    for (int k = 0; k < SurfaceBytes; ++k) same += surfaceOf(0)[k] == surfaceOf(BoardPage)[k];
    return same > SurfaceBytes * 9 / 10;
}

// What each zone of the focus plan changes, in the order Tab visits them,
// from the options a run starts with.
struct ZoneChange {
    const char* name;
    std::function<void(PlayerOptions&)> change;
};

const std::vector<ZoneChange>& windowZoneChanges() {
    static const std::vector<ZoneChange> changes = {
        {"language", [](PlayerOptions& o) { o.language = Language::English; }},
        {"pace", [](PlayerOptions& o) { o.quick = true; }},
        {"transitions", [](PlayerOptions& o) { o.plainCuts = true; }},
        {"target frame", [](PlayerOptions& o) { o.targetFrame = false; }},
        {"intro skip", [](PlayerOptions& o) { o.introSkippable = false; }},
        {"sound", [](PlayerOptions& o) { o.soundOn = false; }},
        {"volume down", [](PlayerOptions& o) { o.soundVolume = 50; }},
        {"volume up", [](PlayerOptions& o) { o.soundVolume = 60; }},
        {"colour marks", [](PlayerOptions& o) { o.colourMarks = true; }},
        {"take back", [](PlayerOptions& o) { o.takeBack = true; }},
        {"solver help", [](PlayerOptions& o) { o.solverHelp = true; }},
        {"scaling", [](PlayerOptions& o) { o.scaling = PictureScaling::Nearest; }},
        {"full screen", [](PlayerOptions& o) { o.fullScreen = true; }},
        {"screenshot scale", [](PlayerOptions& o) { o.screenshotScale = 2; }},
    };
    return changes;
}

// Home frames the first row; each Return changes the framed row's option
// alone, and Tab goes on to the next, down to the way back.
TEST_F(OptionsScreen, TheKeysReachEveryRowAndEachChangesItsOwnOption) {
    config.windowOptions = true;
    auto expected = std::make_shared<PlayerOptions>();
    script.check([expected] {
        *expected = platformOptions();
        EXPECT_TRUE(expected->windowOptions);
    });
    key({'o'});
    script.check([] { EXPECT_TRUE(screenIs("TAV30.PCX")); });
    key(HomeKey);
    const std::vector<ZoneChange>& changes = windowZoneChanges();
    for (size_t k = 0; k < changes.size(); ++k) {
        if (k > 0) key({TabCode});
        key({ReturnCode});
        script.check([expected, &changes, k] {
            SCOPED_TRACE(changes[k].name);
            changes[k].change(*expected);
            ASSERT_EQ(headlessOptionWrites().size(), k + 1);
            EXPECT_TRUE(headlessOptionWrites().back() == *expected);
            EXPECT_TRUE(platformOptions() == *expected);
            EXPECT_TRUE(screenIs("TAV30.PCX"));
        });
    }
    key({TabCode});
    key({ReturnCode});
    script.check([&changes] {
        EXPECT_TRUE(screenIs("TAV7.PCX"));
        EXPECT_EQ(headlessOptionWrites().size(), changes.size());
    });
    EXPECT_EQ(run(), RunEnd::ScriptDone);
}

// In the browser the window's rows are not there: a click where they lie in
// the window changes nothing, and neither does a click beside every zone.
// The right button goes back from anywhere.
TEST_F(OptionsScreen, ClicksOnTheRowsChangeThemAndTheRightButtonGoesBack) {
    script.click(MenuOptions);
    script.check([] { EXPECT_TRUE(screenIs("TAV31.PCX")); });
    for (Spot beside : {optionRowSpot(10), optionRowSpot(12), Spot{5, 35}, Spot{160, 15},
                        Spot{226, 105}, Spot{100, 105}, Spot{100, 39}}) {
        script.click(beside);
    }
    script.check([] { EXPECT_TRUE(headlessOptionWrites().empty()); });
    script.click(optionRowSpot(3));  // the target frame
    script.click(OptionVolumeUp);
    script.click(OptionVolumeUp);
    script.click(OptionVolumeUp);
    script.click(OptionVolumeUp);
    script.click(OptionVolumeUp);  // stays at its largest
    script.click(optionRowSpot(1));
    script.click(optionRowSpot(1));  // the pace, and back
    script.check([] {
        ASSERT_EQ(headlessOptionWrites().size(), 8u);
        const PlayerOptions now = platformOptions();
        EXPECT_FALSE(now.targetFrame);
        EXPECT_FALSE(platformTargetFrameShown());
        EXPECT_EQ(now.soundVolume, LargestSoundVolume);
        EXPECT_FALSE(now.quick);
        EXPECT_FALSE(now.windowOptions);
        EXPECT_TRUE(readNumberRight(0, 100, 236, valueY(6), ValueColour) == "100");
    });
    script.rightClick(optionRowSpot(0));
    script.check([] {
        EXPECT_TRUE(screenIs("TAV7.PCX"));
        EXPECT_EQ(platformLanguage(), Language::German);
    });
    EXPECT_EQ(run(), RunEnd::ScriptDone);
}

// A double-click on the main menu's OPTIONS button opens the screen once:
// its second press, on the language row that lies under the button, is not
// heard; a click once a double-click's time is over is.
TEST_F(OptionsScreen, ADoubleClickOnTheButtonOnlyOpensTheScreen) {
    script.add(moveTo(MenuOptions.x, MenuOptions.y));
    script.add(clickAt(MenuOptions.x, MenuOptions.y));
    script.add(after(150, clickAt(MenuOptions.x, MenuOptions.y)));
    script.add(after(600, callback([] {
                         EXPECT_TRUE(screenIs("TAV31.PCX"));
                         EXPECT_TRUE(headlessOptionWrites().empty());
                         EXPECT_EQ(platformLanguage(), Language::German);
                     })));
    script.click(MenuOptions);
    script.check([] {
        ASSERT_EQ(headlessOptionWrites().size(), 1u);
        EXPECT_EQ(platformLanguage(), Language::English);
    });
    EXPECT_EQ(run(), RunEnd::ScriptDone);
}

// The new language holds from the next picture on: the screen drawn after
// the click shows its values in the new words.
TEST_F(OptionsScreen, ANewLanguageHoldsFromTheNextPicture) {
    script.click(MenuOptions);
    script.check([] {
        EXPECT_EQ(readText(0, "DEUTSCH", ValueX, valueY(0), ValueColour), "DEUTSCH");
        EXPECT_EQ(readText(0, "JA", ValueX, valueY(3), ValueColour), "JA");
    });
    script.click(optionRowSpot(0));
    script.check([] {
        EXPECT_EQ(platformLanguage(), Language::English);
        EXPECT_EQ(readText(0, "ENGLISH", ValueX, valueY(0), ValueColour), "ENGLISH");
        EXPECT_EQ(readText(0, "YES", ValueX, valueY(3), ValueColour), "YES");
        EXPECT_EQ(headlessOptionWrites().back().language, Language::English);
    });
    script.click(OptionsBack);
    script.quit();
    EXPECT_EQ(run(), RunEnd::ProgramExited);
    EXPECT_NE(headlessTextOutput().find("THANK YOU FOR PLAYING"), std::string::npos);
}

// O and F2 open the screen from the main menu, F2 also from play, where the
// way back returns to the board as it was: no stone laid, none lost.
TEST_F(OptionsScreen, TheOptionsKeyOpensTheScreenFromTheMenuAndFromPlay) {
    key({'O'});
    script.check([] { EXPECT_TRUE(screenIs("TAV31.PCX")); });
    key({EscapeCode});
    script.check([] { EXPECT_TRUE(screenIs("TAV7.PCX")); });
    key(F2Key);
    script.check([] { EXPECT_TRUE(screenIs("TAV31.PCX")); });
    script.click(OptionsBack);
    script.click(MenuStart);
    script.pause();
    auto laid = std::make_shared<int>();
    script.check([laid] { *laid = Game.PouchPosition; });
    key(F2Key);
    script.check([] { EXPECT_TRUE(screenIs("TAV31.PCX")); });
    script.click(optionRowSpot(3));
    script.clickAndLook(OptionsBack);
    script.check([laid] {
        EXPECT_EQ(Game.PouchPosition, *laid);
        EXPECT_FALSE(platformTargetFrameShown());
        EXPECT_FALSE(headlessPointerVisible());
        EXPECT_TRUE(boardShown());
    });
    // Letters other than O stay without meaning there.
    key({'p'});
    script.check([laid] {
        EXPECT_TRUE(boardShown());
        EXPECT_EQ(Game.PouchPosition, *laid);
    });
    EXPECT_EQ(run(), RunEnd::ScriptDone);
}

}  // namespace
