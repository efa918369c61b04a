// The result screen's table and the two-player summary.
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "screens/results_screen.h"
#include "screens/turn_change_screen.h"
#include "storage/level_file.h"
#include "support/play_support.h"

namespace {

// The checks run while the table is up; the click that follows closes it, so RunEnd::Returned
// means showResultScreen came back by itself.
TEST(Announcements, ResultScreenLightsEveryRowWithTheEnteredScore) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(1, gridDeal({}, 6, 6, 1));
    Script script;
    script.check([] {
        const int rowY[] = {80, 91, 103, 116, 130, 145};
        // Colour 31 stands at rows 2 and 4, the two rows whose score is the entered 200.
        const uint8_t colours[] = {42, 44, 31, 48, 31, 52};
        const char* const scores[] = {"600", "500", "200", "300", "200", "100"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(screenText(40, rowY[i], colours[i], 9), "Kelvarion") << i;
            EXPECT_EQ(screenText(182, rowY[i], colours[i], 3), scores[i]) << i;
            EXPECT_EQ(screenText(274, rowY[i], colours[i], 1), "0") << i;
            // Only the first row of the entered score is marked beside the table.
            EXPECT_EQ(screenText(300, rowY[i], 31, 1), i == 2 ? "<" : std::string(1, '\0')) << i;
        }
        EXPECT_FALSE(headlessPointerVisible());
    });
    script.clickAndLook({5, 5});
    RunEnd end = runHeadless(files.config(script.actions), [] {
        prepareGame(1, "ANNA");
        // Row i shows entry 6 - i: row 0 shows the 600 of entry 6 and row 5 the 100 of entry 1.
        // Entry 0, with its 50, is in no row.
        const uint32_t table[7] = {50, 100, 200, 300, 200, 500, 600};
        for (int k = 0; k < 7; ++k) CurrentRecord.score[k] = table[k];
        // Entries 2 and 4 both hold 200, so two rows light up while the mark has to pick one, row
        // 2.
        Game.LastEnteredScore = 200;
        showResultScreen(false);
    });
    EXPECT_EQ(end, RunEnd::Returned);
}

TEST(Announcements, SummaryOfAOnePlayerGameShowsOnlyThePlayer) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(1, gridDeal({}, 6, 6, 1));
    Script script;
    script.check([] {
        EXPECT_TRUE(headlessPointerVisible());
        // One character is read, the first digit of the 66 set in StonesLeft below.
        EXPECT_EQ(screenText(300, 103, 31, 1), "6");
        EXPECT_EQ(screenText(70, 128, 31, 4), "ANNA");
        // No figures and no name of a second player, and no winner.
        const std::string none(1, '\0');
        for (const int y : {153, 167, 180}) EXPECT_EQ(screenText(300, y, 31, 1), none) << y;
        EXPECT_EQ(screenText(70, 180, 31, 1), none);
        EXPECT_EQ(screenText(100, 80, 14, 1), none);
        EXPECT_EQ(screenText(62, 80, 10, 3), "123");  // StartLevel
    });
    // A click at this place leaves the summary up, as the pixel looked at afterwards still has its
    // colour. The click on TurnScreenSpot is the one that ends it.
    script.clickAndLook({150, 100}).check([] { EXPECT_EQ(screenPixel(5, 150), SummaryColour); });
    script.clickAndLook(TurnScreenSpot);
    RunEnd end = runHeadless(files.config(script.actions), [] {
        prepareGame(1, "ANNA");
        Game.StartLevel = 123;
        // The slots of both players get 66, so a figure drawn for the missing second player would
        // show up in the blank checks.
        for (int p = 0; p < 3; ++p) Game.StonesLeft[p] = 66;
        showTwoPlayerSummary();
    });
    EXPECT_EQ(end, RunEnd::Returned);
}

// Once both players are done the summary names the one with the higher
// score, or says that it is a draw; while one still plays it names nobody.
TEST(Announcements, SummaryNamesTheWinnerOnceBothAreDone) {
    struct Case {
        uint32_t scores[2];
        bool bothDone;
        const char* line;  // how the line at TurnNextPlayer begins, colour 14; "" for none
    };
    // The last case repeats the scores of the first, so bothDone alone decides whether a name
    // appears.
    const Case cases[] = {
        {{500, 900}, true, "BERT"},
        {{900, 500}, true, "ANNA"},
        {{700, 700}, true, "UNENTSCHIEDEN!"},
        {{500, 900}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        PlayFiles files;
        files.writePictures();
        files.writeLevel(1, gridDeal({}, 6, 6, 1));
        Script script;
        script.check([&c] {
            const std::string line = c.line;
            // Reading zero characters would match an empty line whatever is on screen, so for ""
            // one character is read and has to be blank.
            if (line.empty()) {
                EXPECT_EQ(screenText(100, 80, 14, 1), std::string(1, '\0'));
            } else {
                EXPECT_EQ(screenText(100, 80, 14, static_cast<int>(line.size())), line);
            }
            EXPECT_EQ(screenText(70, 180, 31, 4), "BERT");
        });
        script.clickAndLook(TurnScreenSpot);
        RunEnd end = runHeadless(files.config(script.actions), [&c] {
            prepareGame(2, "ANNA", "BERT");
            // Players count from 1 in Game but from 0 in the case: scores[0] belongs to ANNA,
            // scores[1] to BERT.
            Game.PlayerScore[1] = c.scores[0];
            Game.PlayerScore[2] = c.scores[1];
            Game.PlayerDone[1] = 1;
            Game.PlayerDone[2] = c.bothDone ? 1 : 0;
            showTwoPlayerSummary();
        });
        EXPECT_EQ(end, RunEnd::Returned);
    }
}

}  // namespace
