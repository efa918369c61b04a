// The main menu: its zones, the level number dialog and quitting.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/program.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "storage/level_file.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

// Each test first queues clicks and checks behind the steps that SetUp puts in the script, and
// nothing happens until runScript plays them all in order. The checks run inside that call, so
// whatever they capture by reference has to live until it returns. The user directory belongs to
// the fixture, so a test can still read the files in it after the run.
struct MainMenu : ::testing::Test {
    TempDir user;
    Script script;
    void SetUp() override { script.toMainMenu(); }
    // Tests compare the returned end. If the run stopped early, the checks still queued would
    // never execute, and without that comparison the test would pass without them.
    RunEnd runScript() { return runGame({testDataDir(), user.path}, script); }
};

bool screenShowsPage(PageId page) {
    return std::memcmp(surfaceOf(0), surfaceOf(page), SurfaceBytes) == 0;
}

// 765 bytes are 255 colours of three bytes, numbers 0 to 254; colour 255 is left out of the
// comparison.
bool paletteIs(const uint8_t* rgb, const std::string& picture) {
    return std::memcmp(rgb, picturePalette(picture).rgb, 765) == 0;
}

// The chosen stone set's column and board's thumbnail are framed: white one
// pixel outside the picture, yellow on its edge, all round.
bool framedChoice(const Zone& picture) {
    // The edge rows are part of the picture, so yellow is looked for on top and bottom themselves
    // and white one row further out. The first pixel that differs settles the answer.
    for (int x = picture.left; x <= picture.right; ++x) {
        for (const int y : {picture.top, picture.bottom}) {
            if (pixelAt(0, x, y) != 14) return false;
        }
        for (const int y : {picture.top - 1, picture.bottom + 1}) {
            if (pixelAt(0, x, y) != 15) return false;
        }
    }
    for (int y = picture.top; y <= picture.bottom; ++y) {
        for (const int x : {picture.left, picture.right}) {
            if (pixelAt(0, x, y) != 14) return false;
        }
    }
    return true;
}

// The cases build on each other: a click that misses expects the value left by the case before it,
// so reordering a table changes what its entries mean.
struct ZoneCase {
    Spot spot;
    int expected;  // the value after the click; unchanged for a click beside the zones
};

TEST_F(MainMenu, BackgroundZonesMoveTheMarker) {
    // The misses are placed where a hit would show. With board 1 chosen, y 141 lies between a hit
    // on board 2 at 140 and one on board 3 at 142, so it must stay 1. Board 3 is then chosen
    // before y 61 is tried, because a wrong hit on board 1, which takes y 62, would go unnoticed
    // while 1 was the value.
    const ZoneCase cases[] = {
        {{137, 116}, 2}, {{209, 140}, 2}, {{137, 142}, 3}, {{209, 163}, 3}, {{137, 62}, 1},
        {{209, 111}, 1}, {{173, 141}, 1}, {{173, 164}, 1}, {{136, 120}, 1}, {{210, 120}, 1},
        {{173, 150}, 3}, {{173, 113}, 3}, {{173, 61}, 3},  {{173, 80}, 1},
    };
    for (const ZoneCase& c : cases) {
        script.click(c.spot);
        // The case is copied into the check, which runs only after this loop has ended.
        script.check([c] {
            SCOPED_TRACE(testing::Message() << "click at " << c.spot.x << "," << c.spot.y);
            EXPECT_EQ(Game.BoardBackground, c.expected);
            const int markerY[] = {61, 112, 140};
            for (int b = 1; b <= 3; ++b) {
                // Comparing two truth values tests both directions: the marker stands beside the
                // chosen board and has been wiped from the other two.
                EXPECT_EQ(readText(0, ">", 129, markerY[b - 1], 31) == ">", b == c.expected);
                EXPECT_EQ(framedChoice(MenuBoardThumbnails[b - 1]), b == c.expected) << b;
            }
            EXPECT_EQ(platformChosenBoard(), c.expected);
            EXPECT_TRUE(headlessPointerVisible());
        });
    }
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(MainMenu, StoneSetZonesLoadTheSheetWithoutItsColours) {
    const char* const sheets[] = {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"};
    // Again the misses follow a different choice: {20, 16} is in the first column but one row
    // above y 17, so set 4 stays. {29, 90} then hits that column's right edge and gives 1.
    const ZoneCase cases[] = {
        {{34, 17}, 2},  {{56, 165}, 2}, {{61, 100}, 3}, {{83, 17}, 3},   {{89, 165}, 4},
        {{112, 90}, 4}, {{30, 100}, 4}, {{57, 100}, 4}, {{113, 100}, 4}, {{20, 16}, 4},
        {{20, 166}, 4}, {{29, 90}, 1},  {{5, 17}, 1},
    };
    for (const ZoneCase& c : cases) {
        script.click(c.spot);
        script.check([c, &sheets] {
            SCOPED_TRACE(testing::Message() << "click at " << c.spot.x << "," << c.spot.y);
            EXPECT_EQ(Game.StoneSet, c.expected);
            // One pixel of surface 2 is enough to tell which sheet was loaded there, by its ground
            // colour.
            EXPECT_EQ(pixelAt(2, 200, 0), pictureGround(sheets[c.expected - 1]));
            for (int set = 1; set <= 4; ++set) {
                EXPECT_EQ(readText(0, "<", 28 * set, 14, 31) == "<", set == c.expected);
                EXPECT_EQ(framedChoice(MenuStoneSetColumns[set - 1]), set == c.expected) << set;
            }
            EXPECT_EQ(platformChosenStoneSet(), c.expected);
            // The sheets' own colours are never taken up.
            EXPECT_TRUE(paletteIs(LoadedPalette.rgb, "TAV7.PCX"));
            EXPECT_TRUE(paletteIs(headlessDisplayPalette(), "TAV7.PCX"));
        });
    }
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

// A run begins with the stone set and board chosen in the run before, as
// the settings keep them: the sheet of that set, that board framed.
TEST(MainMenuChoices, ARunBeginsWithTheStoneSetAndBoardChosenBefore) {
    TempDir user;
    Script script;
    script.toMainMenu();
    script.check([] {
        EXPECT_EQ(Game.StoneSet, 3);
        EXPECT_EQ(Game.BoardBackground, 2);
        EXPECT_EQ(pixelAt(2, 200, 0), pictureGround("TAV3.PCX"));
        EXPECT_TRUE(framedChoice(MenuStoneSetColumns[2]));
        EXPECT_TRUE(framedChoice(MenuBoardThumbnails[1]));
        EXPECT_FALSE(framedChoice(MenuStoneSetColumns[0]));
    });
    // The configuration is filled in by hand here because the earlier choices have to be in place
    // before the program starts; the script itself clicks neither a set nor a board.
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.userDir = user.path;
    config.stoneSet = 3;
    config.board = 2;
    config.script = script.actions;
    EXPECT_EQ(runHeadless(config, runProgram), RunEnd::ScriptDone);
}

TEST_F(MainMenu, StripBesideTheButtonsOnlyOpensTheSummaryAtItsMiddle) {
    std::vector<uint8_t> menu(SurfaceBytes);
    // The reference copy is taken by a queued step, once the menu is on the screen. In the test
    // body itself the program would not be running yet.
    script.check([&menu] { std::memcpy(menu.data(), surfaceOf(0), SurfaceBytes); });
    for (Spot spot : {Spot{217, 62}, Spot{231, 83}, Spot{224, 5}, Spot{224, 195}}) {
        script.click(spot);
        script.check([&menu, spot] {
            SCOPED_TRACE(testing::Message() << "click at " << spot.x << "," << spot.y);
            EXPECT_EQ(std::memcmp(menu.data(), surfaceOf(0), SurfaceBytes), 0);
            EXPECT_TRUE(headlessPointerVisible());
        });
    }
    // These two spots are each one row inside the misses tried above: 63 against 62 at the top, 82
    // against 83 at the bottom.
    for (Spot spot : {Spot{217, 63}, Spot{231, 82}}) {
        script.click(spot);
        script.check([] { EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV18.PCX")); });
        script.rightClick();  // ends the summary
        script.check([&menu] {
            EXPECT_EQ(std::memcmp(menu.data(), surfaceOf(0), SurfaceBytes), 0);
            // The surface holds colour numbers only, so equal bytes could still be shown in the
            // summary's colours; the palette needs its own check.
            EXPECT_TRUE(paletteIs(headlessDisplayPalette(), "TAV7.PCX"));
        });
    }
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(MainMenu, StartZoneEntersPlay) {
    script.click({310, 79});
    script.check([] {
        // The deal has 72 entries and the opening takes the first six, which leaves 66 stones. The
        // stone in hand is therefore entry 6, counted from 0.
        EXPECT_EQ(Game.StonesLeft[1], 66);
        EXPECT_EQ(Game.Multiplier[1], 1);
        EXPECT_EQ(Game.CurrentStone, testLevelRecord(1).deal[6]);
        EXPECT_FALSE(headlessPointerVisible());
    });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

void expectDialogNumber(uint32_t level) {
    EXPECT_EQ(pixelAt(0, 81, 41), pictureGround("BO1.PCC"));
    EXPECT_EQ(readNumberRight(0, level, 177, 116, 8), std::to_string(level));
    EXPECT_TRUE(headlessPointerVisible());
}

TEST_F(MainMenu, LevelDialogStepsAndWrapsToTheFarEnd) {
    // Each shown number depends on all the steps before it. Button 4 steps by five as button 2
    // does: from 198 it reaches 203, past 200, and so shows 1.
    struct Step {
        Spot spot;
        int buttons;
        uint32_t shown;
    };
    // From level 1: down by one wraps to 200; up by five from 198 gives 203,
    // which wraps to 1; down by five from 3 gives 200, not 198. A left click
    // beside the arrows does nothing.
    const Step steps[] = {
        {LevelDown, 1, 200},  {LevelDown, 1, 199}, {LevelDown, 1, 198}, {LevelUp, 2, 1},
        {LevelUp, 1, 2},      {LevelUp, 1, 3},     {LevelDown, 2, 200}, {{94, 108}, 1, 199},
        {{114, 130}, 1, 198}, {{228, 108}, 4, 1},  {{247, 130}, 1, 2},  {{93, 119}, 1, 2},
        {{160, 107}, 1, 2},   {{160, 80}, 1, 2},
    };
    script.click(MenuLevel);
    script.check([] { expectDialogNumber(1); });
    for (const Step& step : steps) {
        script.click(step.spot, step.buttons);
        script.check([step] {
            SCOPED_TRACE(testing::Message() << "click at " << step.spot.x << "," << step.spot.y);
            expectDialogNumber(step.shown);
        });
    }
    // A right click beside the arrows leaves with the number shown.
    script.rightClick({160, 80});
    script.check([] {
        EXPECT_EQ(Game.CurrentLevel, 2);
        EXPECT_TRUE(Game.Board == openingBoard(testLevelRecord(2)));
        EXPECT_EQ(readText(0, "LEVEL 2", 250, 8, 31), "LEVEL 2");
        // This is the pixel that showed the dialog's ground before, so the menu's ground here
        // means the dialog is gone.
        EXPECT_EQ(pixelAt(0, 81, 41), pictureGround("TAV7.PCX"));
    });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(MainMenu, LevelDialogPreparesTheLevelEvenWhenTheNumberStays) {
    script.check([] {
        // Spoil what the level set-up would make afresh.
        CurrentRecord.deal[0] = 0;
        Game.Board.fill(0);
        Game.PouchPosition = 50;
    });
    script.click(MenuLevel);
    script.click(LevelOk);
    // The level was 1 all along, so its number proves little. The spoilt deal, board and pouch
    // position can only be right again if leaving the dialog set the level up afresh.
    script.check([] {
        EXPECT_EQ(Game.CurrentLevel, 1);
        EXPECT_EQ(CurrentRecord.deal[0], testLevelRecord(1).deal[0]);
        EXPECT_TRUE(Game.Board == openingBoard(testLevelRecord(1)));
        EXPECT_EQ(Game.PouchPosition, 6);
    });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(MainMenu, QuitAnsweredNoKeepsTheMenuAndYesStoresTheLevelShown) {
    const auto expectQuestion = [] {
        EXPECT_EQ(pixelAt(0, 11, 51), pictureGround("BO3.PCC"));
        EXPECT_EQ(readText(0, "Programm beenden und ...", 25, 130, 31), "Programm beenden und ...");
        // The literal is split after \x81 because a hex escape takes in every hex digit that
        // follows, and the c of the next letters is one.
        EXPECT_EQ(readText(0,
                           "zur\x81"
                           "ck zu diesem ahhh DOS ?",
                           25, 140, 31),
                  "zur\x81"
                  "ck zu diesem ahhh DOS ?");
        EXPECT_TRUE(headlessPointerVisible());
    };
    script.click(MenuQuit);
    script.check(expectQuestion);
    // Clicks beside the answers, on the text or just off the fields, do nothing.
    for (Spot spot : {Spot{40, 132}, Spot{18, 175}, Spot{60, 175}, Spot{39, 168}, Spot{193, 182}}) {
        script.click(spot);
        script.check(expectQuestion);
    }
    script.click(DialogNo);
    script.check([this] {
        EXPECT_TRUE(screenShowsPage(3));
        // Answering no must not write the level file that quitting writes.
        EXPECT_FALSE(fileExists(user.file("STINFO.DAT")));
    });
    // Level 40 chosen, then quitting for good.
    script.click(MenuLevel);
    // Seven steps of five lead from 1 to 36, and four single steps on to 40.
    for (int i = 0; i < 7; ++i) script.click(LevelUp, 2);
    for (int i = 0; i < 4; ++i) script.click(LevelUp, 1);
    script.click(LevelOk);
    script.click(MenuQuit);
    script.click(DialogYes, 2);  // any button answers
    // The program ends itself here, so what it leaves behind is examined after the run and not by
    // queued checks.
    EXPECT_EQ(runScript(), RunEnd::ProgramExited);
    // The file is a single byte holding the level number, which is enough for the dialog's highest
    // level, 200.
    EXPECT_EQ(readBytes(user.file("STINFO.DAT")), std::vector<unsigned char>{40});
    EXPECT_EQ(headlessTextOutput(), ClosingLineUtf8);
    // Mode 3 is the standard PC text mode, so the program has left its graphics screen.
    EXPECT_EQ(headlessVideoMode(), 3);
}

}  // namespace
