// One-player levels played stone by stone: to a blocked end, to a cleared
// pouch with the advance, and the last level.
#include <gtest/gtest.h>

#include <string>

#include "rules/game_state.h"
#include "rules/placement.h"
#include "storage/level_file.h"
#include "support/play_support.h"

namespace {

std::vector<StoneId> shortDeal() {
    return gridDeal(shortCells(), 3, 3, StrangerStone);
}

// The level beside the board: one and two digits from x 303, three from
// x 302, so that the last digit ends before the screen's last column.
TEST(OnePlayerPlay, TheLevelNumberFitsTheStripWithThreeDigits) {
    struct Case {
        uint8_t level;
        int x;
        const char* shown;
    };
    for (const Case& c : {Case{3, 303, "3"}, Case{45, 303, "45"}, Case{200, 302, "200"}}) {
        PlayFiles files;
        files.writePictures();
        files.writeLevel(c.level, shortDeal());
        Script script;
        script.add(moveTo(60, 60)).check([c] {
            const int digits = static_cast<int>(std::string(c.shown).size());
            EXPECT_EQ(screenText(c.x, 165, 31, digits), c.shown);
        });
        EXPECT_EQ(playLevel(files, script, c.level, "ANNA").end, RunEnd::ScriptDone);
    }
}

TEST(OnePlayerPlay, BlockedEndBooksTheScoreAndShowsTheResult) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(3, shortDeal());

    Script script;
    script.add(moveTo(60, 60)).check([] {
        // The side figures: 66 stones to lay, player 1, level 3, multiplier 1.
        EXPECT_EQ(screenText(305, 10, 12, 2), "66");
        EXPECT_EQ(screenText(308, 108, 31, 1), "1");
        EXPECT_EQ(screenText(303, 165, 31, 1), "3");
        EXPECT_EQ(screenText(305, 188, 0, 1), "1");
        // The floating stone, pouch entry 6, with its corner at the pointer.
        EXPECT_EQ(screenPixel(61, 61), stoneColour(gridStone({1, 0}, 3, 3)));
        EXPECT_FALSE(headlessPointerVisible());
    });
    std::vector<Cell> cells = shortCells();
    script.layAll({cells.begin(), cells.begin() + 2});
    // The third stone, checked right after the click, before a frame covers
    // the bonus panel.
    bool panelSeen = false;
    script.add(moveTo(25, 25)).check([&panelSeen] {
        // The third stone earns 8 points: the bonus panel with (8*1), the
        // credit and the new score stays on the screen for 2500 ms.
        headlessOnDelay([&panelSeen](uint32_t milliseconds) {
            if (milliseconds != 2500) return;
            panelSeen = true;
            EXPECT_EQ(screenPixel(15, 60), BonusPanelColour);
            EXPECT_EQ(screenText(15, 15, 31, 5), "(8*1)");
            EXPECT_EQ(screenText(40, 90, 0, 1), "8");
            EXPECT_EQ(screenText(40, 104, 6, 2), "15");
            EXPECT_EQ(Game.Multiplier[1], 2);
            headlessOnDelay(nullptr);
        });
    });
    script.add(clickAt(25, 25)).check([&panelSeen] { EXPECT_TRUE(panelSeen); });
    script.layAll({cells.begin() + 3, cells.end()});
    script.check([] {
        // Blocked: the score panel, the figures in colour 12, and the box
        // with the stranger stone at (22, 130).
        EXPECT_EQ(screenPixel(12, 12), ScorePanelColour);
        EXPECT_EQ(screenText(158, 22, 12, 3), "215");
        EXPECT_EQ(screenText(305, 10, 12, 2), "53");
        EXPECT_EQ(screenText(308, 108, 12, 1), "1");
        EXPECT_EQ(screenPixel(23, 131), stoneColour(StrangerStone));
        EXPECT_EQ(Game.PlayerDone[1], 1);
    });
    script.clickAndLook({5, 5});
    script.check([] {
        // 215 beats the default table: the result screen of a level not cleared.
        EXPECT_EQ(screenPixel(5, 150), ResultPictureColour);
        EXPECT_EQ(screenText(23, 18, 31, 5), "LEVEL");
        EXPECT_EQ(screenText(56, 18, 31, 1), "3");     // a space advances 3 pixels
        EXPECT_EQ(screenText(40, 80, 31, 4), "ANNA");  // the entered score lights up
        EXPECT_EQ(screenText(182, 80, 31, 3), "215");
        EXPECT_EQ(screenText(268, 80, 31, 2), "19");
        EXPECT_EQ(screenText(40, 91, 44, 9), "Kelvarion");
        EXPECT_EQ(screenText(182, 91, 44, 3), "200");
        EXPECT_EQ(screenText(40, 190, 31, 4), "ANNA");
        EXPECT_EQ(screenText(182, 190, 12, 3), "215");
        EXPECT_EQ(screenText(268, 190, 42, 2), "53");
    });
    script.clickAndLook({5, 5});

    const LevelPlay play = playLevel(files, script, 3, "ANNA");
    ASSERT_EQ(play.end, RunEnd::Returned);
    EXPECT_EQ(play.outcomes, std::vector<PlayOutcome>{PlayOutcome::Blocked});
    EXPECT_EQ(play.next, LevelEndNext::MainMenu);
    EXPECT_EQ(Game.CurrentLevel, 3);
    EXPECT_EQ(Game.PlayerScore[1], ShortCellsScore);
    EXPECT_EQ(Game.BestScore[1], ShortCellsScore);
    EXPECT_EQ(Game.FewestStonesLeft[1], 53);
    PlayFiles::Entry best = files.readEntry(3, BestEntry);
    EXPECT_EQ(best.name, "ANNA");
    EXPECT_EQ(best.score, ShortCellsScore);
    EXPECT_EQ(best.stonesLaid, 19);
}

TEST(OnePlayerPlay, BlockedResultOutsideTheTableShowsNoResultScreen) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(3, shortDeal(), 10000);
    const std::vector<unsigned char> before = readBytes(files.user.file("STO3.LEV"));

    Script script;
    script.layAll(shortCells()).clickAndLook({5, 5});  // only the blocked box waits for a click

    const LevelPlay play = playLevel(files, script, 3, "ANNA");
    ASSERT_EQ(play.end, RunEnd::Returned);
    EXPECT_EQ(play.next, LevelEndNext::MainMenu);
    EXPECT_EQ(Game.HighScoreChanged, 0);
    EXPECT_EQ(Game.BestScore[1], ShortCellsScore);
    EXPECT_EQ(readBytes(files.user.file("STO3.LEV")), before);
}

// The same blocked end after a stone taken back and laid again: the score
// that would enter the table is shown on the result screen, under the
// notice that it is not entered, and neither the table nor the bests change.
TEST(OnePlayerPlay, APracticeResultIsShownButEntersNoTable) {
    PlayFiles files;
    files.takeBack = true;
    files.writePictures();
    files.writeLevel(3, shortDeal());
    const std::vector<unsigned char> before = readBytes(files.user.file("STO3.LEV"));

    const std::vector<Cell> cells = shortCells();
    Script script;
    script.layAll({cells.begin(), cells.begin() + 5});
    script.add(typeKeys({8})).pause();
    script.check([] { EXPECT_EQ(Game.PracticeGame, 1); });
    script.layAll({cells.begin() + 4, cells.end()}).clickAndLook({5, 5});
    script.check([] {
        EXPECT_EQ(screenPixel(5, 150), ResultPictureColour);
        EXPECT_EQ(screenText(182, 190, 12, 3), "215");
    });
    script.clickAndLook(NoticeSpot);

    const LevelPlay play = playLevel(files, script, 3, "ANNA");
    ASSERT_EQ(play.end, RunEnd::Returned);
    EXPECT_EQ(play.next, LevelEndNext::MainMenu);
    EXPECT_EQ(Game.PlayerScore[1], ShortCellsScore);
    EXPECT_EQ(Game.HighScoreChanged, 0);
    EXPECT_EQ(Game.BestScore[1], 0u);
    EXPECT_EQ(Game.FewestStonesLeft[1], PouchSize);
    EXPECT_EQ(readBytes(files.user.file("STO3.LEV")), before);
}

TEST(OnePlayerPlay, ClearedLevelEarnsTheBonusAndAdvances) {
    PlayFiles files;
    files.writePictures();
    std::vector<Cell> cells = clearingCells();
    files.writeLevel(4, gridDeal(cells, 6, 6, 1));
    files.writeLevel(5, shortDeal());

    uint32_t expected = 0;
    Script script;
    script.layAll({cells.begin(), cells.end() - 1});
    const Cell last = cells.back();
    script.add(moveTo(last.column * 25, last.row * 25)).check([&] {
        // The score the last stone will bring, from the rule itself.
        EXPECT_EQ(Game.PouchPosition, 71);
        PlacementJudgement judgement =
            judgeCell(Game.Board, Game.CurrentStone, last.column, last.row, Game.PlayerScore[1]);
        ASSERT_TRUE(judgement.accepted);
        expected = Game.PlayerScore[1] +
                   static_cast<uint32_t>(Game.Multiplier[1]) * judgement.placementPoints + 1000;
    });
    script.clickAndLook({last.column * 25, last.row * 25});
    script.check([&] {
        EXPECT_EQ(screenPixel(5, 150), ClearedPictureColour);
        EXPECT_EQ(screenText(56, 18, 31, 1), "4");
        EXPECT_EQ(Game.PlayerScore[1], expected);
        EXPECT_EQ(Game.LastEnteredScore, expected);
        EXPECT_EQ(screenText(40, 190, 31, 4), "ANNA");
        EXPECT_EQ(screenText(274, 190, 42, 1), "0");
    });
    script.clickAndLook({5, 5});

    const LevelPlay play = playLevel(files, script, 4, "ANNA");
    ASSERT_EQ(play.end, RunEnd::Returned);
    EXPECT_EQ(play.outcomes, std::vector<PlayOutcome>{PlayOutcome::PouchEmptied});
    EXPECT_EQ(play.next, LevelEndNext::MainMenu);
    EXPECT_EQ(Game.CurrentLevel, 5);
    EXPECT_EQ(Game.BestScore[1], 0u);  // the advance starts the best afresh
    EXPECT_EQ(Game.FewestStonesLeft[1], 0);
    EXPECT_EQ(CurrentRecord.deal[OpeningStoneCount], gridStone(shortCells()[0], 3, 3));
    PlayFiles::Entry best = files.readEntry(4, BestEntry);
    EXPECT_EQ(best.score, expected);
    EXPECT_EQ(best.stonesLaid, 72);
}

TEST(OnePlayerPlay, ClearingTheLastLevelEndsTheProgram) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(200, shortDeal());

    Script script;
    script.check([] { EXPECT_EQ(screenPixel(5, 150), ClearedPictureColour); }).clickAndLook({5, 5});

    LevelEndNext next = LevelEndNext::MainMenu;
    RunEnd end = runHeadless(files.config(script.actions), [&] {
        prepareGame(200, "ANNA");
        // The 72nd stone has just been laid.
        Game.PouchPosition = PouchSize;
        Game.StonesLeft[1] = 0;
        Game.PlayerScore[1] = 500;
        Game.PlayerDone[1] = Game.PlayerDone[2] = 1;
        next = pouchEmptied();
    });
    ASSERT_EQ(end, RunEnd::Returned);
    EXPECT_EQ(next, LevelEndNext::EndProgram);
    EXPECT_EQ(Game.CurrentLevel, 201);
    EXPECT_EQ(Game.PlayerScore[1], 1500u);
    EXPECT_EQ(files.readEntry(200, BestEntry).score, 1500u);
}

TEST(OnePlayerPlay, ClearedBonusKeepsTheScoreBelowTheTop) {
    PlayFiles files;
    files.writeLevel(7, shortDeal());
    RunEnd end = runHeadless(files.config({clickAt(5, 5)}), [] {
        prepareGame(7, "ANNA");
        Game.PouchPosition = PouchSize;
        Game.StonesLeft[1] = 0;
        Game.PlayerScore[1] = 4294966900u;
        Game.PlayerDone[1] = Game.PlayerDone[2] = 1;
        pouchEmptied();
    });
    ASSERT_EQ(end, RunEnd::Returned);
    EXPECT_EQ(Game.PlayerScore[1], ScoreTop);
    EXPECT_EQ(Game.CurrentLevel, 8);
}

}  // namespace
