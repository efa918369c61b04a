// Two-player games: the starter box, the change of turn, the forced change
// when a player's play is over, the summary, and when the level advances.
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "storage/level_file.h"
#include "support/play_support.h"

namespace {

std::vector<StoneId> shortDeal() {
    return gridDeal(shortCells(), 3, 3, StrangerStone);
}

TEST(TwoPlayerPlay, TurnsPassUntilBothAreBlocked) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(2, shortDeal());
    const std::vector<Cell> cells = shortCells();

    Script script;
    script.check([] {
        // The starter box over the board, the beginner's name typed in.
        EXPECT_EQ(screenPixel(5, 5), StarterBoxColour);
        EXPECT_EQ(screenPixel(5, 150), BackgroundColour);
        EXPECT_EQ(screenText(156, 120, 31, 4), "ANNA");
        EXPECT_FALSE(headlessPointerVisible());
    });
    script.clickAndLook({5, 5});
    script.layAll({cells.begin(), cells.begin() + 3});
    script.rightClickAndLook().clickAndLook(MenuChangeTurn);
    script.check([] {
        EXPECT_TRUE(headlessPointerVisible());
        EXPECT_EQ(screenText(100, 80, 31, 3), "NUN");
        EXPECT_EQ(screenText(142, 80, 31, 4), "BERT");
        EXPECT_EQ(screenText(74, 80, 10, 1), "2");
        EXPECT_EQ(screenText(300, 103, 31, 1), "9");   // first player's stones on the board
        EXPECT_EQ(screenText(294, 115, 31, 2), "63");  // and still to lay
        EXPECT_EQ(screenText(294, 128, 31, 2), "15");  // and score
        EXPECT_EQ(screenText(300, 153, 31, 1), "6");
        EXPECT_EQ(screenText(294, 167, 31, 2), "66");
        EXPECT_EQ(screenText(300, 180, 31, 1), "0");
        EXPECT_EQ(screenText(70, 128, 31, 4), "ANNA");
        EXPECT_EQ(screenText(70, 180, 31, 4), "BERT");
        EXPECT_EQ(screenCount(8), 0);  // nobody is done
    });
    script.rightClickAndLook();
    script.layAll(cells);         // the second player to the blocked end
    script.clickAndLook({5, 5});  // blocked box
    script.clickAndLook({5, 5});  // 215 enters the table: result screen
    script.check([] {
        // Forced change back to the first player; the second one is done.
        EXPECT_EQ(Game.CurrentPlayer, 1);
        EXPECT_EQ(screenText(47, 150, 8, 6), "FERTIG");
        EXPECT_NE(screenText(47, 99, 8, 6), "FERTIG");
        EXPECT_EQ(screenText(142, 80, 31, 4), "ANNA");
    });
    script.rightClickAndLook();
    script.add(moveTo(200, 175)).check([] {
        // The first player's own board and stone are back.
        EXPECT_EQ(Game.PouchPosition, 9);
        EXPECT_EQ(Game.Board[cellIndex(1, 1)], gridStone({1, 1}, 3, 3));
        EXPECT_EQ(Game.Board[cellIndex(2, 0)], 0);
        EXPECT_EQ(Game.LegalCellExists, 1);
        EXPECT_EQ(Game.PlayerScore[1], 15u);
        EXPECT_EQ(Game.Multiplier[1], 2);
        // The right click that closed the turn-change screen opened no menu.
        EXPECT_FALSE(headlessPointerVisible());
    });
    script.layAll({cells.begin() + 3, cells.end()});
    script.clickAndLook({5, 5});  // blocked box
    script.check([] {
        // An equal score ranks below the older one; both rows light up.
        EXPECT_EQ(screenText(40, 80, 31, 4), "BERT");
        EXPECT_EQ(screenText(40, 91, 31, 4), "ANNA");
    });
    script.clickAndLook({5, 5});
    script.check([] {
        EXPECT_EQ(screenPixel(5, 150), SummaryColour);
        EXPECT_EQ(screenCount(8), 0);  // no done marks on the summary
        EXPECT_EQ(screenText(74, 80, 10, 1), "2");
    });
    script.rightClickAndLook();

    const LevelPlay play = playLevel(files, script, 2, "ANNA", "BERT");
    ASSERT_EQ(play.end, RunEnd::Returned);
    EXPECT_EQ(play.outcomes,
              (std::vector<PlayOutcome>{PlayOutcome::Blocked, PlayOutcome::Blocked}));
    EXPECT_EQ(play.next, LevelEndNext::MainMenu);
    EXPECT_EQ(Game.CurrentLevel, 2);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_EQ(files.readEntry(2, BestEntry).name, "BERT");
    EXPECT_EQ(files.readEntry(2, 5).name, "ANNA");
}

TEST(TwoPlayerPlay, IncomingPlayerWhoseFirstStoneFitsNowhereIsBlockedAtOnce) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(2, gridDeal({}, 3, 3, StrangerStone));

    Script script;
    script.clickAndLook({5, 5});  // starter box
    script.clickAndLook({5, 5});  // first player blocked at once
    script.rightClickAndLook();   // turn change to the second player
    script.clickAndLook({5, 5});  // the second player is blocked as well
    script.check([] { EXPECT_EQ(screenPixel(5, 150), SummaryColour); });
    script.rightClickAndLook();

    const LevelPlay play = playLevel(files, script, 2, "ANNA", "BERT");
    ASSERT_EQ(play.end, RunEnd::Returned);
    EXPECT_EQ(play.outcomes,
              (std::vector<PlayOutcome>{PlayOutcome::Blocked, PlayOutcome::Blocked}));
    EXPECT_EQ(play.next, LevelEndNext::MainMenu);
    EXPECT_EQ(Game.PlayerDone[1], 1);
    EXPECT_EQ(Game.PlayerDone[2], 1);
}

// The level end reached directly: the player who has the turn either laid
// the pouch's last stone or is blocked.
enum class End { Cleared, Blocked };

LevelEndNext finishTurn(End how, uint32_t score) {
    const uint8_t p = Game.CurrentPlayer;
    Game.PlayerScore[p] = score;
    if (how == End::Blocked) return playerBlocked();
    Game.PouchPosition = PouchSize;
    Game.StonesLeft[p] = 0;
    return pouchEmptied();
}

TEST(TwoPlayerPlay, LevelAdvancesOnlyWhenTheLastToFinishClears) {
    struct Case {
        const char* name;
        End first;
        End second;
        bool advances;
    };
    const Case cases[] = {
        {"first clears, second blocked", End::Cleared, End::Blocked, false},
        {"first blocked, second clears", End::Blocked, End::Cleared, true},
        {"both clear", End::Cleared, End::Cleared, true},
        {"both blocked", End::Blocked, End::Blocked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFiles files;
        files.writePictures();
        files.writeLevel(9, shortDeal(), 10000);  // no result enters this table
        files.writeLevel(10, shortDeal(), 10000);

        Script script;
        script.clickAndLook({5, 5});  // the result screen (cleared) or the blocked box
        script.check([] { EXPECT_EQ(screenPixel(5, 150), TurnChangeColour); });
        script.rightClickAndLook();
        script.clickAndLook({5, 5});  // result screen or blocked box
        if (!c.advances) {
            script.check([] { EXPECT_EQ(screenPixel(5, 150), SummaryColour); });
            script.rightClickAndLook();
        }

        LevelEndNext firstNext = LevelEndNext::MainMenu;
        LevelEndNext secondNext = LevelEndNext::ResumePlay;
        RunEnd end = runHeadless(files.config(script.actions), [&] {
            prepareGame(9, "ANNA", "BERT");
            Game.BestScore[1] = 77;
            Game.BestScore[2] = 88;
            firstNext = finishTurn(c.first, 500);
            EXPECT_EQ(Game.CurrentPlayer, 2);
            EXPECT_EQ(Game.PlayerPouchPosition[1], c.first == End::Cleared ? PouchSize : 6);
            EXPECT_EQ(Game.PouchPosition, 6);
            EXPECT_EQ(Game.LegalCellExists, 1);
            secondNext = finishTurn(c.second, 300);
        });
        ASSERT_EQ(end, RunEnd::Returned);
        EXPECT_EQ(firstNext, LevelEndNext::ResumePlay);
        EXPECT_EQ(secondNext, LevelEndNext::MainMenu);
        EXPECT_EQ(Game.CurrentLevel, c.advances ? 10 : 9);
        EXPECT_EQ(Game.CurrentPlayer, 2);
        // The first player's best carries over.
        EXPECT_EQ(Game.BestScore[1], c.first == End::Cleared ? 1500u : 500u);
        const uint32_t secondBest = c.second == End::Cleared ? 1300u : 300u;
        EXPECT_EQ(Game.BestScore[2], c.advances ? 0u : secondBest);
    }
}

}  // namespace
