// The level information screen of the in-game menu: the table, the next
// stones, saving, loading and clearing the table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "storage/level_file.h"
#include "storage/save_file.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

// Heights of the six table rows. The steps grow from 11 to 15 pixels, so they are listed and not
// computed; rows count from 1, hence RowY[row - 1].
constexpr int RowY[6] = {50, 61, 73, 86, 100, 115};

// Compares 765 bytes, which is 255 colours of three bytes; a 256th colour is not looked at.
bool displayShows(const std::string& picture) {
    return std::memcmp(headlessDisplayPalette(), picturePalette(picture).rgb, 765) == 0;
}

// Recognises the screen by the ground colour in its corner, the level in its title and the visible
// pointer. It says nothing about the palette; a test that cares calls displayShows itself.
void expectLevelInfo(uint8_t level) {
    const std::string title = "LEVEL " + std::to_string(level) + "  SCORES";
    EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV6.PCX"));
    EXPECT_EQ(readText(0, title, 15, 35, 31), title);
    EXPECT_TRUE(headlessPointerVisible());
}

// Row i of the table shows entry 7 - i.
void expectTableRow(int row, const std::string& name, uint32_t score, uint32_t laid) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    // Each row has its own colour, two lower than the row above: 13 for row 1, down to 3 for row
    // 6.
    const auto colour = static_cast<uint8_t>(15 - 2 * row);
    EXPECT_EQ(readText(0, name, 15, RowY[row - 1], colour), name);
    EXPECT_EQ(readNumberRight(0, score, 140, RowY[row - 1], colour), std::to_string(score));
    EXPECT_EQ(readNumberRight(0, laid, 180, RowY[row - 1], colour), std::to_string(laid));
}

// Tells the box by a single pixel of its picture, then reads two lines ten pixels apart: y = 119
// means lines at 119 and 129. The file name has its own height and is checked only when one is
// given, as the question about clearing the table names no file.
void expectQuestion(const std::string& first, const std::string& second, int y,
                    const std::string& file = "", int fileY = 0) {
    EXPECT_EQ(pixelAt(0, 11, 51), pictureGround("BO3.PCC"));
    EXPECT_EQ(readText(0, first, 25, y, 31), first);
    EXPECT_EQ(readText(0, second, 25, y + 10, 31), second);
    if (!file.empty()) {
        EXPECT_EQ(readText(0, file, 25, fileY, 7), file);
    }
}

// While the confirmation box is up over the save or load screen, the screen
// right of the box shows its bare picture but for the level number of file
// line `line`: no cut-off part of a file line or a note.
void expectBareRightOfTheBox(int line, uint32_t level) {
    // The number sits on the second line (1) of the save screen and on the first line (0) of the
    // load screen when only the working file is offered.
    const TextField& field = FileChoiceLevels[line];
    EXPECT_EQ(readNumberRight(0, level, field.x, field.y, 12), std::to_string(level));
    int differing = 0;
    // Starts 196 pixels right of the box's left edge and compares the visible page with the
    // picture kept in PicturePage. The level number's own zone is left out, as it rightly differs.
    // Counting first gives one failure with a total instead of one for each pixel.
    for (int y = ConfirmBoxY; y < 130; ++y) {
        for (int x = ConfirmBoxX + 196; x < 320; ++x) {
            if (fieldZone(field).contains(x, y)) continue;
            if (pixelAt(0, x, y) != pixelAt(PicturePage, x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A level whose first two stones can be laid, and whose third then has at
// least two cells to go to.
struct Plan {
    // Level 0 means that no plan was found; callers have to check it before they use the cells.
    uint8_t level = 0;
    LevelRecord record{};
    int first = -1;
    int second = -1;
    // Holds the whole list of cells for the third stone, unlike first and second, which are one
    // cell each.
    std::vector<int> third;
};

// Returns the first level from 1 to 200 that fits. Play begins with deal[6], so the three stones
// are deal[6], deal[7] and deal[8]. Only the first legal cell is tried for the first two stones,
// so a level that would fit with another cell is passed over.
Plan findPlan() {
    for (int level = 1; level <= 200; ++level) {
        Plan plan;
        plan.level = static_cast<uint8_t>(level);
        plan.record = testLevelRecord(plan.level);
        Board board = openingBoard(plan.record);
        const std::vector<int> first = legalCellsFor(board, plan.record.deal[6]);
        if (first.empty()) continue;
        // The stone has to be on the board before the next search, since the cells found for the
        // second stone must be legal with the first one laid.
        board[first[0]] = plan.record.deal[6];
        const std::vector<int> second = legalCellsFor(board, plan.record.deal[7]);
        if (second.empty()) continue;
        board[second[0]] = plan.record.deal[7];
        plan.third = legalCellsFor(board, plan.record.deal[8]);
        // Two cells are needed because the load test lays this same stone twice: in third[1] after
        // saving, then in third[0] once the save is loaded.
        if (plan.third.size() < 2) continue;
        plan.first = first[0];
        plan.second = second[0];
        return plan;
    }
    return {};
}

// Cells run down the columns, eight to a column: cell 19 is column 2, row 3.
void addLayStoneOn(Script& script, int cell) {
    script.layStone(cell / 8, cell % 8);
}

// Gives each test its own user directory and script. The calls on script merely queue steps;
// nothing happens until runScript plays them through the program, so the lambdas run then, and
// locals they hold by reference must still be alive.
struct LevelInfo : ::testing::Test {
    TempDir user;
    Script script;
    RunEnd runScript() { return runGame({testDataDir(), user.path}, script); }
    void startPlayAtLevel(uint8_t level) {
        // Without STINFO.DAT a fresh user directory starts at level 1, so the file is written for
        // other levels only; its single byte is the level.
        if (level != 1) writeBytes(user.file("STINFO.DAT"), {level});
        script.toMainMenu();
        script.click(MenuStart);
    }
};

TEST_F(LevelInfo, ShowsTheNextStonesAndThePlayersFigures) {
    const LevelRecord record = testLevelRecord(1);
    startPlayAtLevel(1);
    // As far as the deal goes: three stones, then two, one and none.
    for (int position : {6, 69, 70, 71}) {
        // Writes the position straight into the running game instead of laying dozens of stones.
        script.check([position] { Game.PouchPosition = static_cast<uint8_t>(position); });
        script.openLevelInfo();
        // position is taken by value because the step runs in runScript, after the loop variable
        // is gone; record lives to the end of the test and can be a reference.
        script.check([position, &record] {
            SCOPED_TRACE(testing::Message() << "pouch position " << position);
            expectLevelInfo(1);
            const int x[3] = {200, 230, 260};
            const int y[3] = {15, 25, 35};
            for (int k = 1; k <= 3; ++k) {
                // The deal's last index is 71. At position 69 the stones 70 and 71 are shown and
                // the third place, which would be 72, keeps the picture's ground colour.
                const uint8_t expected =
                    position + k <= 71
                        ? static_cast<uint8_t>(StoneColourBase + record.deal[position + k])
                        : pictureGround("TAV6.PCX");
                EXPECT_TRUE(rectIs(0, x[k - 1], y[k - 1], 25, 25, expected)) << "stone " << k;
            }
            for (int row = 1; row <= 6; ++row) expectTableRow(row, "Kelvarion", 200, 0);
            EXPECT_EQ(readNumberRight(0, 0, 176, 150, 12), "0");
            EXPECT_EQ(readNumberRight(0, 0, 176, 160, 6), "0");
            // Stays 66 at all four positions: this count does not follow the PouchPosition written
            // above.
            EXPECT_EQ(readNumberRight(0, 66, 112, 150, 42), "66");
            EXPECT_EQ(readNumberRight(0, 72, 112, 160, 46), "72");
            EXPECT_EQ(readText(0, "AM ZUG IST EVA", 26, 174, 31), "AM ZUG IST EVA");
            // The screen's picture brings no colours of its own.
            EXPECT_TRUE(displayShows("TAV7.PCX"));
        });
        script.rightClick();  // back to the menu, which goes back to play
        script.check([] { EXPECT_FALSE(headlessPointerVisible()); });
    }
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(LevelInfo, ClearingTheTableAsksFirst) {
    LevelRecord record = testLevelRecord(1);
    for (int k = 0; k < 7; ++k) {
        HighScoreEntry entry{};
        std::snprintf(entry.name, sizeof entry.name, "P%d", k);
        // Gives every entry different figures, so that a row showing the wrong entry is noticed:
        // entry 6 is P6 with 900 and 16, entry 1 is P1 with 400 and 11.
        entry.score = 300 + 100 * k;
        entry.stonesLaid = static_cast<int16_t>(10 + k);
        setHighScoreEntry(record, k, entry);
    }
    writeLevelFile(user.path, 1, record);
    // The bytes as written, to prove later that answering no leaves the file untouched.
    const std::vector<unsigned char> written = readBytes(user.file("STO1.LEV"));

    startPlayAtLevel(1);
    script.openLevelInfo();
    script.check([] {
        for (int row = 1; row <= 6; ++row) {
            // Row 1 gives P6, 900 and 16, row 6 gives P1, 400 and 11. Entry 0 has no row.
            expectTableRow(row, std::string("P").append(std::to_string(7 - row)),
                           300 + 100 * (7 - row), 17 - row);
        }
    });
    script.click(InfoClear);
    script.check([] { expectQuestion("HIGHSCORE-Liste", "wirklich l\x94schen ?", 130); });
    script.click(DialogNo);
    script.check([this, &written] {
        expectLevelInfo(1);
        expectTableRow(1, "P6", 900, 16);
        EXPECT_EQ(readBytes(user.file("STO1.LEV")), written);
    });
    script.click(InfoClear);
    script.click(DialogYes);
    script.check([this, &record] {
        expectLevelInfo(1);
        for (int row = 1; row <= 6; ++row) expectTableRow(row, "Kelvarion", 200, 0);
        // Reads the file while the program still runs, so clearing has to reach the disk at once.
        // All seven entries are checked, including entry 0, which the screen does not show, and
        // the deal must survive.
        const LevelRecord stored = readLevelFile(user.file("STO1.LEV"));
        for (int k = 0; k < 7; ++k) {
            const HighScoreEntry entry = highScoreEntry(stored, k);
            EXPECT_STREQ(entry.name, "Kelvarion");
            EXPECT_EQ(entry.score, 200u);
            EXPECT_EQ(entry.stonesLaid, 0);
        }
        EXPECT_EQ(std::memcmp(stored.deal, record.deal, sizeof record.deal), 0);
    });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(LevelInfo, SavingWritesTheChosenFileOnlyAfterYes) {
    const auto expectSaveScreen = [] {
        EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV19.PCX"));
        EXPECT_TRUE(displayShows("TAV19.PCX"));
        EXPECT_EQ(readText(0, "SPIEL SPEICHERN ARBEITSFILE", 40, 50, 31),
                  "SPIEL SPEICHERN ARBEITSFILE");
        EXPECT_EQ(readText(0, "SPIEL SPEICHERN (AKTUELLER LEVEL)", 40, 70, 31),
                  "SPIEL SPEICHERN (AKTUELLER LEVEL)");
        EXPECT_EQ(readNumberRight(0, 1, 270, 70, 12), "1");
        EXPECT_EQ(readText(0, "ARBEITSFILE WIRD IMMER UEBERSCHRIEBEN", 20, 100, 42),
                  "ARBEITSFILE WIRD IMMER UEBERSCHRIEBEN");
        EXPECT_EQ(readText(0, "LEVELUNABHAENGIG !!!", 20, 110, 42), "LEVELUNABHAENGIG !!!");
        EXPECT_EQ(readText(0, "ABBRUCH RECHTE MAUSTASTE", 30, 170, 8), "ABBRUCH RECHTE MAUSTASTE");
        EXPECT_TRUE(headlessPointerVisible());
    };
    const auto expectNoSaveFiles = [this] {
        EXPECT_FALSE(fileExists(user.file("STGLAST.DAT")));
        EXPECT_FALSE(fileExists(user.file("STG1.DAT")));
    };
    startPlayAtLevel(1);
    script.openLevelInfo();
    // The right button leaves the save screen.
    script.click(InfoSave);
    script.check(expectSaveScreen);
    // The right button cancels even when the pointer is on a band that a left click would choose.
    script.rightClick(WorkingFileSpot);
    script.check([&] {
        expectLevelInfo(1);
        expectNoSaveFiles();
    });
    // Clicks beside the bands do nothing; "no" writes nothing.
    script.click(InfoSave);
    // These heights lie above, between and below the two bands; 69 is just one pixel above the
    // second line's text.
    for (int y : {46, 62, 69, 82}) script.click({150, y});
    script.check(expectSaveScreen);
    script.click(WorkingFileSpot);
    script.check([] {
        expectQuestion("SPIEL", "wirklich speichern ?", 119, "STGLAST.DAT", 144);
        expectBareRightOfTheBox(1, 1);
    });
    script.click(DialogNo);
    script.check([&] {
        expectLevelInfo(1);
        expectNoSaveFiles();
    });
    // Saved to both files, with both buttons held on the bands; each save
    // is told for a moment in a box with the file's name.
    script.click(InfoSave);
    // Button value 3 is both buttons together. It counts as a choice, although the right button
    // alone leaves this screen.
    script.click(WorkingFileSpot, 3);
    script.click(DialogYes);
    // The notice is up for a moment only, so the look at it is timed. The file must already exist
    // while the box says so.
    script.add(after(300, callback([this] {
                         EXPECT_EQ(readText(0, "GESICHERT", 133, 78, 10), "GESICHERT");
                         EXPECT_EQ(readText(0, "STGLAST.DAT", 127, 92, 31), "STGLAST.DAT");
                         EXPECT_TRUE(fileExists(user.file("STGLAST.DAT")));
                     })));
    script.click(InfoSave);
    script.click(LevelFileSpot, 3);
    script.check([] { expectQuestion("SPIEL", "wirklich speichern ?", 119, "STG1.DAT", 144); });
    script.click(DialogYes);
    script.check([] { expectLevelInfo(1); });

    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
    const std::vector<unsigned char> working = readBytes(user.file("STGLAST.DAT"));
    // Has to stop the test on a wrong size, because the next line reads the first byte, which
    // holds the level.
    ASSERT_EQ(working.size(), SaveFileBytes);
    EXPECT_EQ(working[0], 1);
    // The same state saved twice gives the same file.
    EXPECT_EQ(readBytes(user.file("STG1.DAT")), working);
}

// Lays two stones, saves, lays the third in one cell, loads, and lays it in another. The board,
// the pouch and the picture must all forget the first try.
TEST_F(LevelInfo, LoadedGameContinuesWhereItWasSaved) {
    const Plan plan = findPlan();
    ASSERT_NE(plan.level, 0) << "no level of the test data fits the plan";
    const StoneId third = plan.record.deal[8];
    const int elsewhere = plan.third[1];
    const int planned = plan.third[0];
    GameState saved{};

    startPlayAtLevel(plan.level);
    addLayStoneOn(script, plan.first);
    addLayStoneOn(script, plan.second);
    script.openLevelInfo();
    // Copies the game before it is saved and played on; the checks after loading compare with this
    // copy, not with values worked out by the test.
    script.check([&saved] { std::memcpy(&saved, &Game, sizeof Game); });
    script.click(InfoSave);
    script.click(WorkingFileSpot);
    script.click(DialogYes);
    script.rightClick();
    // Played on after saving...
    addLayStoneOn(script, elsewhere);
    script.check([&] {
        // Play starts at position 6 and each stone laid adds one, so three stones give 9.
        EXPECT_EQ(Game.PouchPosition, 9);
        EXPECT_EQ(Game.Board[elsewhere], third);
    });
    // ... and back to the saved game.
    script.openLevelInfo();
    script.click(InfoLoad);
    const auto expectLoadScreen = [&plan] {
        EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV20.PCX"));
        EXPECT_EQ(readText(0, "SPIEL LADEN ALLGEMEINES FILE LEVEL ", 40, 50, 31),
                  "SPIEL LADEN ALLGEMEINES FILE LEVEL ");
        EXPECT_EQ(readNumberRight(0, plan.level, 270, 50, 12), std::to_string(plan.level));
        // The level's own save file was not made, so its line must be missing; the working file's
        // line is there alone.
        EXPECT_NE(readText(0, "SPIEL LADEN (AKTUELLER LEVEL)", 40, 70, 31),
                  "SPIEL LADEN (AKTUELLER LEVEL)");
        EXPECT_EQ(readText(0, "ABBRUCH RECHTE MAUSTASTE", 30, 170, 8), "ABBRUCH RECHTE MAUSTASTE");
        EXPECT_TRUE(headlessPointerVisible());
    };
    script.check(expectLoadScreen);
    // The level file does not exist: its band draws the screen again.
    script.click(LevelFileSpot);
    script.check(expectLoadScreen);
    script.click(WorkingFileSpot);
    script.check([&plan] {
        expectQuestion("SPIEL", "wirklich laden ?", 130, "STGLAST.DAT", 156);
        expectBareRightOfTheBox(0, plan.level);
    });
    script.click(DialogYes);
    script.check([&] {
        expectLevelInfo(plan.level);
        // The flag stays set as long as the menu screens are open and is back to 0 once play has
        // resumed.
        EXPECT_EQ(Game.GameLoadedFlag, 1);
        // Two stones were laid before saving: the position is 6 + 2 = 8 and the stones left are 66
        // - 2 = 64.
        EXPECT_EQ(Game.PouchPosition, 8);
        EXPECT_TRUE(Game.Board == saved.Board);
        EXPECT_EQ(Game.PlayerScore[1], saved.PlayerScore[1]);
        EXPECT_EQ(Game.StonesLeft[1], 64);
        EXPECT_EQ(Game.CurrentStone, third);
    });
    // Leaving the screens rebuilds the board picture from the loaded board.
    script.rightClick();
    script.check([&] {
        EXPECT_EQ(Game.GameLoadedFlag, 0);
        // The middle of the cell on the board picture, with cells 25 pixels wide: cell 19 gives x
        // = 62 and y = 87. The ground colour there shows that the stone laid after saving is gone
        // from the picture too, not just from Game.Board.
        const int cx = elsewhere / 8 * 25 + 12;
        const int cy = elsewhere % 8 * 25 + 12;
        EXPECT_EQ(pixelAt(1, cx, cy), pictureGround("TAV0.PCX"));
        EXPECT_EQ(pixelAt(1, plan.second / 8 * 25 + 12, plan.second % 8 * 25 + 12),
                  StoneColourBase + plan.record.deal[7]);
    });
    addLayStoneOn(script, planned);
    // The same stone now lies in the other cell, and the one used before loading is still empty.
    script.check([&] {
        EXPECT_EQ(Game.PouchPosition, 9);
        EXPECT_EQ(Game.Board[planned], third);
        EXPECT_EQ(Game.Board[elsewhere], 0);
    });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

TEST_F(LevelInfo, ARefusedLoadIsToldInABoxAndThePlayGoesOn) {
    const Plan plan = findPlan();
    ASSERT_NE(plan.level, 0) << "no level of the test data fits the plan";
    // The working save, its level byte turned to the next level's, whose
    // deal is another: loaded, it would write this deal under that number.
    const uint8_t other = static_cast<uint8_t>(plan.level % 200 + 1);
    startPlayAtLevel(plan.level);
    addLayStoneOn(script, plan.first);
    script.openLevelInfo();
    script.click(InfoSave);
    script.click(WorkingFileSpot);
    script.click(DialogYes);
    script.check([&] {
        // Changes the file between saving and loading, while the program runs. Only byte 0, the
        // level, is altered; the rest stays as the program wrote it. After level 200 the next one
        // is 1.
        std::vector<unsigned char> bytes = readBytes(user.file("STGLAST.DAT"));
        bytes[0] = other;
        writeBytes(user.file("STGLAST.DAT"), bytes);
    });
    script.click(InfoLoad);
    script.click(WorkingFileSpot);
    script.click(DialogYes);
    script.check([] {
        EXPECT_EQ(readText(0, "STGLAST.DAT BEISEITE GELEGT", -1, 78, 14),
                  "STGLAST.DAT BEISEITE GELEGT");
        EXPECT_EQ(readText(0, "ANDERE STEINE ALS IM LEVEL", -1, 92, 31),
                  "ANDERE STEINE ALS IM LEVEL");
        EXPECT_TRUE(headlessPointerVisible());
    });
    script.click(NoticeSpot);
    script.check([&] {
        // The refusal must leave the running game alone: same level, flag not set, and position 7
        // for the one stone laid. The file is kept under a new name, so the old name is free
        // again.
        expectLevelInfo(plan.level);
        EXPECT_EQ(Game.GameLoadedFlag, 0);
        EXPECT_EQ(Game.CurrentLevel, plan.level);
        EXPECT_EQ(Game.PouchPosition, 7);
        EXPECT_TRUE(fileExists(user.file("STGLAST.DAT.damaged")));
        EXPECT_FALSE(fileExists(user.file("STGLAST.DAT")));
    });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
    // Looked up after the run has ended, so that a level file written at any time during it would
    // be found.
    EXPECT_FALSE(fileExists(user.file(levelFileName(other).text)));
}

// Two runs of the program share one user directory; the files of the first are what the second
// finds.
TEST_F(LevelInfo, LoadScreenOffersTheFilesThatExist) {
    // First run, level 1: nothing to load yet; then the working file is saved.
    startPlayAtLevel(1);
    script.openLevelInfo();
    script.click(InfoLoad);
    script.check([] {
        EXPECT_EQ(readText(0, "KEIN SPIELSTAND VORHANDEN !!!", -1, 50, 31),
                  "KEIN SPIELSTAND VORHANDEN !!!");
    });
    script.click(Nowhere);
    script.check([] {
        expectLevelInfo(1);
        EXPECT_EQ(Game.GameLoadedFlag, 0);
    });
    script.click(InfoSave);
    script.click(WorkingFileSpot);
    script.click(DialogYes);
    // The second run needs the working file saved here, so a first run that went wrong ends the
    // test.
    ASSERT_EQ(runScript(), RunEnd::ScriptDone);
    // Game keeps its contents after the run. No stone was laid, so this is the opening board of
    // level 1.
    const Board levelOneBoard = Game.Board;

    // Second run, level 3: the working file is offered with its own level
    // and loading it brings level 1 back.
    script = Script{};
    startPlayAtLevel(3);
    script.openLevelInfo();
    script.click(InfoLoad);
    script.check([] {
        // The number is the level stored in the working file, 1, and not level 3, which is being
        // played.
        EXPECT_EQ(readNumberRight(0, 1, 270, 50, 12), "1");
        EXPECT_NE(readText(0, "SPIEL LADEN (AKTUELLER LEVEL)", 40, 70, 31),
                  "SPIEL LADEN (AKTUELLER LEVEL)");
    });
    script.click(WorkingFileSpot);
    script.click(DialogYes);
    script.check([&levelOneBoard] {
        expectLevelInfo(1);
        EXPECT_EQ(Game.CurrentLevel, 1);
        EXPECT_TRUE(Game.Board == levelOneBoard);
    });
    // Now at level 1 again, its own save file is made and offered as well.
    script.click(InfoSave);
    // The name of this file follows the current level. Loading brought back level 1, so STG1.DAT
    // is written although the run began at level 3.
    script.click(LevelFileSpot);
    script.click(DialogYes);
    script.click(InfoLoad);
    script.check([] {
        EXPECT_EQ(readText(0, "SPIEL LADEN ALLGEMEINES FILE LEVEL ", 40, 50, 31),
                  "SPIEL LADEN ALLGEMEINES FILE LEVEL ");
        EXPECT_EQ(readText(0, "SPIEL LADEN (AKTUELLER LEVEL)", 40, 70, 31),
                  "SPIEL LADEN (AKTUELLER LEVEL)");
        EXPECT_EQ(readNumberRight(0, 1, 270, 70, 12), "1");
    });
    script.click(LevelFileSpot);
    script.check([] { expectQuestion("SPIEL", "wirklich laden ?", 130, "STG1.DAT", 156); });
    script.click(DialogYes);
    script.check([] { EXPECT_EQ(Game.GameLoadedFlag, 1); });
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
}

// With two players both fields lead to a picture that refuses, and a click leads back to the level
// information.
TEST_F(LevelInfo, TwoPlayersCanNeitherSaveNorLoad) {
    script.toMainMenu("ANNA", "BERT");
    script.click(MenuStart);
    script.click(Nowhere);  // the box that names who begins
    script.openLevelInfo();
    script.check([] { EXPECT_EQ(readText(0, "AM ZUG IST ANNA", 26, 174, 31), "AM ZUG IST ANNA"); });
    for (Spot field : {InfoSave, InfoLoad}) {
        script.click(field);
        script.check([] {
            EXPECT_EQ(pixelAt(0, 0, 0), pictureGround("TAV21.PCX"));
            EXPECT_TRUE(displayShows("TAV21.PCX"));
        });
        // Clicks where the working file's band would be: here it must just close the picture,
        // without a question, a save or a load.
        script.click(WorkingFileSpot);
        script.check([] {
            expectLevelInfo(1);
            EXPECT_EQ(Game.GameLoadedFlag, 0);
        });
    }
    EXPECT_EQ(runScript(), RunEnd::ScriptDone);
    // Neither file may exist, so the refusal is more than a picture shown over a save that still
    // took place.
    EXPECT_FALSE(fileExists(user.file("STGLAST.DAT")));
    EXPECT_FALSE(fileExists(user.file("STG1.DAT")));
}

}  // namespace
