// Start-up, intro and the orderly end of the program, run as a whole.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "storage/level_file.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

bool displayShows(const std::string& picture) {
    const Palette expected = picturePalette(picture);
    return std::memcmp(headlessDisplayPalette(), expected.rgb, 3 * 255) == 0;
}

bool boardHoldsOpeningStonesOf(uint8_t level) {
    return Game.Board == openingBoard(testLevelRecord(level)) && Game.PouchPosition == 6;
}

void expectMenuCaption(uint8_t level) {
    const std::string caption = "LEVEL " + std::to_string(level);
    EXPECT_EQ(readText(0, caption, 250, 8, 31), caption);
}

struct StartUp : ::testing::Test {
    TempDir user;
    GameRun run() const { return {testDataDir(), user.path}; }
    std::vector<unsigned char> progress() const { return readBytes(user.file("STINFO.DAT")); }
};

TEST_F(StartUp, FirstRunPlaysTheIntroAndOpensTheMenuAtLevelOne) {
    Script script;
    script.check([] {
        // The last intro picture waits for a click, shown in the colours of
        // the first one; the pointer stays hidden.
        EXPECT_TRUE(rectIs(0, 0, 0, 320, 200, pictureGround("TAV14.PCX")));
        EXPECT_TRUE(displayShows("TAV11.PCX"));
        EXPECT_EQ(std::memcmp(LoadedPalette.rgb, picturePalette("TAV14.PCX").rgb, 768), 0);
        EXPECT_FALSE(headlessPointerVisible());
        EXPECT_EQ(headlessVideoMode(), 0x13);
        EXPECT_GE(headlessVirtualMs(), 1000u + 1700 + 2500 + 3000 + 1000);
        // The intro kit stays in page 1, stone set 1 in page 2.
        EXPECT_EQ(pixelAt(1, 0, 0), pictureGround("KLVKIT1.PIC"));
        EXPECT_EQ(pixelAt(2, 0, 0), StoneColourBase + 1);
        EXPECT_EQ(pixelAt(2, 200, 0), pictureGround("TAV1.PCX"));
    });
    // A key does not end the intro (a Backspace, which the name entry that
    // follows ignores on its empty field).
    script.keys("\b");
    script.check([] { EXPECT_TRUE(rectIs(0, 0, 0, 320, 200, pictureGround("TAV14.PCX"))); });
    script.toMainMenu("EVA");
    script.check([] {
        EXPECT_EQ(Game.CurrentLevel, 1);
        EXPECT_EQ(Game.CurrentPlayer, 1);
        EXPECT_EQ(Game.PlayerCount, 1);
        EXPECT_EQ(Game.StoneSet, 1);
        EXPECT_EQ(Game.BoardBackground, 1);
        EXPECT_STREQ(Game.PlayerName[1], "EVA");
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(Game.FewestStonesLeft[p], 72);
            EXPECT_EQ(Game.BestScore[p], 0u);
        }
        EXPECT_TRUE(boardHoldsOpeningStonesOf(1));
        EXPECT_TRUE(Game.PlayerBoards[1] == Game.Board && Game.PlayerBoards[2] == Game.Board);

        // The menu picture with the level, the markers, the player count and
        // the level's best result, in the menu's own colours.
        EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV7.PCX"));
        EXPECT_TRUE(displayShows("TAV7.PCX"));
        expectMenuCaption(1);
        EXPECT_EQ(readText(0, "<", 28, 14, 31), "<");
        EXPECT_EQ(readText(0, ">", 129, 61, 31), ">");
        EXPECT_EQ(readText(0, "1", 220, 124, 31), "1");
        EXPECT_EQ(readText(0, "Kelvarion", 40, 178, 10), "Kelvarion");
        EXPECT_EQ(readNumberRight(0, 200, 180, 178, 10), "200");
        EXPECT_EQ(readNumberRight(0, 0, 280, 178, 10), "0");
        EXPECT_TRUE(headlessPointerVisible());
    });
    script.quit();

    EXPECT_EQ(runGame(run(), script), RunEnd::ProgramExited);
    EXPECT_EQ(progress(), std::vector<unsigned char>{1});
    EXPECT_EQ(headlessTextOutput(), ClosingLineUtf8);
    EXPECT_EQ(headlessVideoMode(), 3);
}

struct StoredLevel {
    std::vector<unsigned char> stored;
    uint8_t level;  // the level the game starts at
};

struct StartUpFromProgress : StartUp, ::testing::WithParamInterface<StoredLevel> {};

TEST_P(StartUpFromProgress, StartsAtTheStoredLevelAndStoresItAgain) {
    writeBytes(user.file("STINFO.DAT"), GetParam().stored);
    const uint8_t level = GetParam().level;
    Script script;
    script.toMainMenu();
    script.check([level] {
        EXPECT_EQ(Game.CurrentLevel, level);
        EXPECT_TRUE(boardHoldsOpeningStonesOf(level));
        expectMenuCaption(level);
    });
    script.quit();

    EXPECT_EQ(runGame(run(), script), RunEnd::ProgramExited);
    EXPECT_EQ(progress(), std::vector<unsigned char>{level});
}

// A level without a level file (201 is stored after the last level was
// cleared) and an empty file start at level 1.
INSTANTIATE_TEST_SUITE_P(Levels, StartUpFromProgress,
                         ::testing::Values(StoredLevel{{17}, 17}, StoredLevel{{200}, 200},
                                           StoredLevel{{201}, 1}, StoredLevel{{0}, 1},
                                           StoredLevel{{}, 1}));

// Closing the window ends the program the orderly way wherever it is.
struct ClosingTheWindow : StartUp, ::testing::WithParamInterface<int> {};

TEST_P(ClosingTheWindow, WritesTheProgressAndPrintsTheClosingLine) {
    writeBytes(user.file("STINFO.DAT"), {17});
    Script script;
    const int moment = GetParam();
    if (moment >= 1) script.introClick();      // during the first name
    if (moment >= 2) script.names("EVA");      // in the main menu
    if (moment >= 3) script.click(MenuStart);  // during play
    script.add(closeWindow());

    EXPECT_EQ(runGame(run(), script), RunEnd::ProgramExited);
    // The intro comes before the progress is known to the player, but the
    // stored level is kept all the same.
    EXPECT_EQ(progress(), std::vector<unsigned char>{17});
    EXPECT_EQ(headlessTextOutput(), ClosingLineUtf8);
    EXPECT_EQ(headlessVideoMode(), 3);
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosingTheWindow, ::testing::Values(0, 1, 2, 3));

// In the browser another tab may play the game: this one waits at its notice
// with the pointer shown and writes nothing, and once the player takes the
// game over, plays on from the level the other tab left (read afresh, not
// the one read at the start).
TEST_F(StartUp, TakesTheGameOverFromAnotherTabAtTheLevelThatTabLeft) {
    writeBytes(user.file("STINFO.DAT"), {17});
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.userDir = user.path;
    config.playsElsewhere = true;
    config.lastWritesElsewhere = [progress = user.file("STINFO.DAT")] {
        writeBytes(progress, {42});
    };
    Script script;
    script.check([this] {
        EXPECT_TRUE(platformPlaysElsewhere());
        EXPECT_TRUE(headlessPointerVisible());
        EXPECT_EQ(progress(), std::vector<unsigned char>{17});
    });
    script.click(NoticeSpot);
    script.toMainMenu("EVA");
    script.check([] {
        EXPECT_FALSE(platformPlaysElsewhere());
        EXPECT_EQ(Game.CurrentLevel, 42);
        EXPECT_TRUE(boardHoldsOpeningStonesOf(42));
        expectMenuCaption(42);
    });
    script.quit();
    config.script = script.actions;

    EXPECT_EQ(runHeadless(config, runProgram), RunEnd::ProgramExited);
    EXPECT_EQ(progress(), std::vector<unsigned char>{42});
}

TEST_F(StartUp, RunsWithoutAnyGameData) {
    Script script;
    script.toMainMenu();
    script.check([] {
        EXPECT_EQ(Game.CurrentLevel, 1);
        EXPECT_TRUE(headlessPointerVisible());
    });
    script.quit();
    EXPECT_EQ(runGame({"", user.path}, script), RunEnd::ProgramExited);
    EXPECT_EQ(progress(), std::vector<unsigned char>{1});
}

TEST_F(StartUp, RunsOnTheGeneratedData) {
    const std::string data = generatedDataDir();
    if (data.empty()) GTEST_SKIP() << "the game data has not been generated";
    Script script;
    script.toMainMenu("EVA");
    script.click({45, 100});  // stone set 2
    script.click(MenuRules);
    script.rightClick();
    script.check([] {
        EXPECT_EQ(Game.StoneSet, 2);
        EXPECT_TRUE(headlessPointerVisible());
    });
    script.quit();
    EXPECT_EQ(runGame({data, user.path}, script), RunEnd::ProgramExited);
    EXPECT_EQ(progress(), std::vector<unsigned char>{1});
    EXPECT_EQ(headlessTextOutput(), ClosingLineUtf8);
}

}  // namespace
