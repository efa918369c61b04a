// Player set-up: the names, and with them the number of players.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/palette.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

struct PlayerSetUp : ::testing::Test {
    TempDir user;
    GameRun run() const { return {testDataDir(), user.path}; }
};

TEST_F(PlayerSetUp, ShortFirstNamesAreRefusedAndAShortSecondNameMeansOnePlayer) {
    Script script;
    script.introClick();
    script.check([] {
        EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV9.PCX"));
        EXPECT_EQ(std::memcmp(headlessDisplayPalette(), picturePalette("TAV9.PCX").rgb, 765), 0);
    });
    script.keys("a");
    script.check([] { EXPECT_EQ(readText(0, "A", 174, 180, 15), "A"); });
    // One letter, then Escape, then an empty name: each starts the entry
    // again with an empty field.
    script.keys("\r");
    script.check([] { EXPECT_NE(readText(0, "A", 174, 180, 15), "A"); });
    script.keys("xy\x1b");
    script.keys("\r");
    script.keys("bo\r");
    script.check([] {
        EXPECT_STREQ(Game.PlayerName[1], "BO");
        // The offer of a second player is typed onto the picture.
        EXPECT_EQ(readText(0, "SPIELER 2", 10, 22, 31), "SPIELER 2");
        EXPECT_EQ(readText(0, "ABBRUCH MIT RETURN !", 10, 33, 31), "ABBRUCH MIT RETURN !");
    });
    script.keys("c\r");
    script.check([] {
        EXPECT_EQ(Game.PlayerCount, 1);
        EXPECT_STREQ(Game.PlayerName[1], "BO");
        EXPECT_STREQ(Game.PlayerName[2], "");
        EXPECT_EQ(readText(0, "1", 220, 124, 31), "1");
        EXPECT_NE(readText(0, "2", 220, 150, 31), "2");
    });
    EXPECT_EQ(runGame(run(), script), RunEnd::ScriptDone);
}

TEST_F(PlayerSetUp, SecondNameMakesATwoPlayerGame) {
    Script script;
    script.toMainMenu("anna", "bert 2");
    script.check([] {
        EXPECT_EQ(Game.PlayerCount, 2);
        EXPECT_STREQ(Game.PlayerName[1], "ANNA");
        EXPECT_STREQ(Game.PlayerName[2], "BERT_2");
        EXPECT_EQ(Game.CurrentPlayer, 1);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(Game.FewestStonesLeft[p], 72);
        EXPECT_EQ(readText(0, "2", 220, 150, 31), "2");
        EXPECT_NE(readText(0, "1", 220, 124, 31), "1");
    });
    EXPECT_EQ(runGame(run(), script), RunEnd::ScriptDone);
}

TEST_F(PlayerSetUp, EnterAloneDeclinesTheSecondPlayer) {
    Script script;
    script.toMainMenu("ABCDEFGHIJ", "");
    script.check([] {
        EXPECT_EQ(Game.PlayerCount, 1);
        // Ten letters fit the name field with its terminating zero.
        EXPECT_STREQ(Game.PlayerName[1], "ABCDEFGHIJ");
        EXPECT_STREQ(Game.PlayerName[2], "");
    });
    EXPECT_EQ(runGame(run(), script), RunEnd::ScriptDone);
}

}  // namespace
