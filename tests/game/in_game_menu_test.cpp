// The in-game menu: every item, in one- and two-player games.
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "rules/level_start.h"
#include "storage/level_file.h"
#include "support/play_support.h"

namespace {

// Only adds a step to the script; nothing happens until MenuGame::play runs it. The script comes
// back so that checks can be chained on.
Script& openMenu(Script& script) {
    return script.rightClickAndLook({250, 20});
}
// The spot means a menu item only while the menu is open, so each use follows an openMenu.
Script& choose(Script& script, Spot item) {
    return script.clickAndLook(item);
}

// The board as the level set-up leaves it: the six opening stones only.
void expectOpeningBoard() {
    // An empty cell holds 0, so this counts the occupied ones. It does not look at which stones
    // they are or where they lie.
    int stones = 0;
    for (StoneId stone : Game.Board) stones += stone != 0 ? 1 : 0;
    EXPECT_EQ(stones, OpeningStoneCount);
}

// Level 1 with a known deal, and the files it is played from. The deal follows gridDeal, so the
// tests can name the stone due for a cell with gridStone and lay it there.
struct MenuGame {
    PlayFiles files;
    std::vector<PlayOutcome> outcomes;
    // The tests that look at the score table afterwards pass 0, so that even the 2 points of a
    // single stone would get in and a booking can be seen.
    explicit MenuGame(uint32_t tableScore = 200) {
        files.writePictures();
        files.writeLevel(1, gridDeal(clearingCells(), 6, 6, 1), tableScore);
    }
    // Runs the whole script, and the checks inside it, before returning. Outcomes stay empty when
    // the script runs out in the middle of a level; a null second name means a one-player game.
    RunEnd play(const Script& script, const char* second = nullptr) {
        LevelPlay played = playLevel(files, script, 1, "ANNA", second);
        outcomes = played.outcomes;
        return played.end;
    }
};

// Every item is followed by the step that leads back to play, because the next openMenu needs the
// board again. One stone is laid first, so that there is a position to compare at the end.
TEST(InGameMenu, OnePlayerItemsThatReturnToPlay) {
    MenuGame game;
    Script script;
    script.lay({1, 0});
    openMenu(script);
    // Clicks beside the items leave the menu open.
    const int ignored[][2] = {{100, 120}, {214, 120}, {150, 143}, {150, 99}, {150, 155}};
    // Two places vary x at height 120 and three vary y at column 150. The box colour and the
    // visible pointer show after each click that the menu is still up.
    for (const auto& place : ignored) {
        script.clickAndLook({place[0], place[1]}).check([] {
            EXPECT_TRUE(headlessPointerVisible());
            EXPECT_EQ(screenPixel(101, 101), MenuBoxColour);
        });
    }
    choose(script, MenuBack).check([] {
        // Back in play: pointer hidden, and the closing click laid nothing.
        EXPECT_FALSE(headlessPointerVisible());
        // Six opening stones and the one laid make 7. A closing click taken as a move would have
        // raised this or the miss count.
        EXPECT_EQ(Game.PouchPosition, 7);
        EXPECT_EQ(Game.MissCount, 0);
    });
    openMenu(script);
    // With a single player there is no turn to pass on: the item only shows a notice, which the
    // next click closes.
    choose(script, MenuChangeTurn).check([] { EXPECT_EQ(screenPixel(5, 5), NoticeOneColour); });
    script.clickAndLook({5, 5});
    openMenu(script);
    choose(script, MenuPicture).check([] {
        EXPECT_EQ(screenPixel(5, 5), PictureScreenColour);
        EXPECT_FALSE(headlessPointerVisible());
    });
    script.clickAndLook({5, 5});
    openMenu(script);
    // Answering no must lead back to play with the position kept; the checks at the end would show
    // a restart.
    choose(script, MenuRestart).clickAndLook(DialogNo);
    openMenu(script);
    choose(script, MenuLeave).clickAndLook(DialogNo);
    openMenu(script);
    choose(script, MenuLevelInfo).rightClickAndLook();
    script.check([] {
        // Nothing of the game changed on the way.
        EXPECT_EQ(Game.CurrentPlayer, 1);
        EXPECT_EQ(Game.PouchPosition, 7);
        // The laid stone is still on its cell, and the score of 2 below is what it earned.
        EXPECT_EQ(Game.Board[cellIndex(1, 0)], gridStone({1, 0}, 6, 6));
        EXPECT_EQ(Game.PlayerScore[1], 2u);
        EXPECT_EQ(Game.MissCount, 0);
        EXPECT_EQ(Game.HintsOn, 0);
    });
    // A further move shows that play really goes on, not just that the numbers are unchanged.
    script.lay({2, 0}).check([] { EXPECT_EQ(Game.PouchPosition, 8); });
    // The script ends while the level is still being played, so no outcome has been reported.
    EXPECT_EQ(game.play(script), RunEnd::ScriptDone);
    EXPECT_TRUE(game.outcomes.empty());
}

TEST(InGameMenu, RestartBooksTheAbandonedAttemptAndPlaysAgain) {
    MenuGame game(0);  // any score enters this table
    Script script;
    // Two stones at 2 points each give the 4 points, and with the six opening stones the 8 laid
    // stones, that the booking must show.
    script.lay({1, 0}).lay({2, 0});
    openMenu(script);
    choose(script, MenuRestart).clickAndLook(DialogYes);
    script.check([] { EXPECT_EQ(screenPixel(5, 150), ResultPictureColour); });
    script.clickAndLook({5, 5});
    // This runs inside game.play, while the level goes on, so it shows that the entry is in the
    // file before the new attempt starts. The captured game outlives the script's run.
    script.check([&game] {
        // The attempt is booked...
        PlayFiles::Entry best = game.files.readEntry(1, BestEntry);
        EXPECT_EQ(best.name, "ANNA");
        EXPECT_EQ(best.score, 4u);
        EXPECT_EQ(best.stonesLaid, 8);
        EXPECT_EQ(Game.BestScore[1], 4u);
        // The 6 opening stones and the 66 left after them make 72, so 8 laid stones leave 64.
        EXPECT_EQ(Game.FewestStonesLeft[1], 64);
        // ...and play begins again from the opening stones.
        expectOpeningBoard();
        EXPECT_EQ(Game.PouchPosition, 6);
        EXPECT_EQ(Game.PlayerScore[1], 0u);
        EXPECT_EQ(Game.StonesLeft[1], 66);
        EXPECT_EQ(Game.Multiplier[1], 1);
        EXPECT_EQ(Game.MissCount, 0);
        // The deal starts over: the stone for cell (1, 0) is in hand once more.
        EXPECT_EQ(Game.CurrentStone, gridStone({1, 0}, 6, 6));
        // The middle of cell (1, 0) shows background again, so the picture was cleared along with
        // the board.
        EXPECT_EQ(screenPixel(25 + 12, 12), BackgroundColour);
    });
    script.lay({1, 0}).check([] { EXPECT_EQ(Game.PouchPosition, 7); });
    // Restarting stays within the same level run: play neither returns nor reports an outcome,
    // unlike leaving below.
    EXPECT_EQ(game.play(script), RunEnd::ScriptDone);
    EXPECT_TRUE(game.outcomes.empty());
}

TEST(InGameMenu, LeavingBooksTheOnePlayerAttempt) {
    MenuGame game(0);
    Script script;
    script.lay({1, 0});
    openMenu(script);
    choose(script, MenuLeave).clickAndLook(DialogYes);
    script.check([] { EXPECT_EQ(screenPixel(5, 150), ResultPictureColour); });
    script.clickAndLook({5, 5});
    // Leaving ends the level run itself, so play returns before the script runs out.
    EXPECT_EQ(game.play(script), RunEnd::Returned);
    EXPECT_EQ(game.outcomes, std::vector<PlayOutcome>{PlayOutcome::BackToMainMenu});
    EXPECT_EQ(game.files.readEntry(1, BestEntry).score, 2u);
}

TEST(InGameMenu, LevelInfoAfterALoadRebuildsTheBoardPicture) {
    MenuGame game;
    Script script;
    openMenu(script);
    script.check([] {
        // What a game load on the information screen leaves behind.
        Game.Board[cellIndex(5, 5)] = 20;
        Game.GameLoadedFlag = 1;
    });
    choose(script, MenuLevelInfo).rightClickAndLook();
    // The pointer moves well away from cell (5, 5), whose picture starts at (125, 125), before
    // that pixel is read.
    script.add(moveTo(200, 175)).check([] {
        // The flag is used up by the rebuild, so it does not stay set for later visits.
        EXPECT_EQ(Game.GameLoadedFlag, 0);
        EXPECT_EQ(screenPixel(125 + 1, 125 + 1), stoneColour(20));
    });
    EXPECT_EQ(game.play(script), RunEnd::ScriptDone);
}

TEST(InGameMenu, TwoPlayerItems) {
    MenuGame game(0);
    // The level file as it is before play, for the comparison at the end. With a table score of 0,
    // a booking by mistake would change it.
    const std::vector<unsigned char> table = readBytes(game.files.user.file("STO1.LEV"));
    Script script;
    script.clickAndLook({5, 5});  // the starter box
    script.add(moveTo(200, 175)).check([] {
        // The click on the starter box (over the occupied corner) was no miss.
        EXPECT_EQ(Game.MissCount, 0);
        EXPECT_FALSE(headlessPointerVisible());
    });
    script.lay({1, 0});
    openMenu(script);
    // Two players cannot restart: a notice comes up instead, and the checks after it find the laid
    // stone and its score kept.
    choose(script, MenuRestart).check([] { EXPECT_EQ(screenPixel(5, 5), NoticeTwoColour); });
    script.clickAndLook({5, 5}).check([] {
        EXPECT_EQ(Game.PouchPosition, 7);
        EXPECT_EQ(Game.PlayerScore[1], 2u);
    });
    openMenu(script);
    choose(script, MenuChangeTurn).check([] {
        EXPECT_EQ(screenPixel(5, 150), TurnChangeColour);
        // The turn has already passed while the change screen is up; the click on its spot only
        // lets the second player begin.
        EXPECT_EQ(Game.CurrentPlayer, 2);
    });
    // A left click beside the spot does not end the screen.
    script.clickAndLook({150, 150}).check([] { EXPECT_EQ(screenPixel(5, 150), TurnChangeColour); });
    script.clickAndLook(TurnScreenSpot);
    script.add(moveTo(200, 175)).check([] {
        // The second player on a fresh board, with the level's first stone.
        EXPECT_FALSE(headlessPointerVisible());
        expectOpeningBoard();
        // Game.Board is now the second player's, while the first player's stones and pouch
        // position, 7 against the new 6, are kept under index 1.
        EXPECT_EQ(Game.PlayerBoards[1][cellIndex(1, 0)], gridStone({1, 0}, 6, 6));
        EXPECT_EQ(Game.PouchPosition, 6);
        EXPECT_EQ(Game.PlayerPouchPosition[1], 7);
        EXPECT_EQ(Game.CurrentStone, gridStone({1, 0}, 6, 6));
        EXPECT_EQ(screenText(308, 108, 31, 1), "2");
        // Set by hand to reach the other branch of the turn change without playing the first
        // player's deal to its end.
        Game.PlayerDone[1] = 1;  // as if the first player were done
    });
    // Gives the second player 2 points too, for the line with BERT below.
    script.lay({1, 0});
    openMenu(script);
    choose(script, MenuChangeTurn).check([] {
        // The other player is done: both scores instead of a change.
        EXPECT_EQ(screenPixel(5, 5), BothScoresColour);
        EXPECT_EQ(screenText(20, 90, 31, 4), "ANNA");
        EXPECT_EQ(screenText(294, 90, 31, 1), "2");
        EXPECT_EQ(screenText(110, 90, 9, 6), "FERTIG");
        EXPECT_EQ(screenText(20, 110, 31, 4), "BERT");
        EXPECT_EQ(screenText(294, 110, 31, 1), "2");
        EXPECT_EQ(Game.CurrentPlayer, 2);
    });
    script.clickAndLook({5, 5});
    openMenu(script);
    // Unlike the items before it, this one is meant to change the game: hints are on once the menu
    // has closed.
    choose(script, MenuHints).add(moveTo(200, 175)).check([] { EXPECT_EQ(Game.HintsOn, 1); });
    openMenu(script);
    choose(script, MenuLeave).clickAndLook(DialogYes);
    // Two players get the summary here, where a single player gets the result picture; a right
    // click closes it.
    script.check([] { EXPECT_EQ(screenPixel(5, 150), SummaryColour); });
    script.rightClickAndLook();
    EXPECT_EQ(game.play(script, "BERT"), RunEnd::Returned);
    EXPECT_EQ(game.outcomes, std::vector<PlayOutcome>{PlayOutcome::BackToMainMenu});
    // Leaving a two-player game books nothing.
    EXPECT_EQ(readBytes(game.files.user.file("STO1.LEV")), table);
}

}  // namespace
