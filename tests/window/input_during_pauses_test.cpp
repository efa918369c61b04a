// Input made while the game is not reading it: clicks during a pause, a
// retrace wait or a transition, and keys typed while the game reads the
// mouse, are dropped; only the buttons held when the game reads again
// count. (Quick clicks between two readings: window_test.cpp.)
// Events pushed into SDL's queue just before a pause reach the backend at
// the pause's first look at the queue, that is, during the pause; those
// meant for later come from a second thread, as the X server delivers them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "game/level_setup.h"
#include "game/play_loop.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/stones.h"
#include "storage/level_file.h"
#include "support/game_data.h"
#include "text/font.h"
#include "window/real_window.h"

namespace {

using std::chrono::milliseconds;

// Runs `push` on a thread of its own after `after`, while this thread goes on.
struct Later {
    std::thread thread;
    template <typename Push>
    Later(milliseconds after, Push push)
        : thread([after, push] {
              std::this_thread::sleep_for(after);
              push();
          }) {}
    ~Later() { thread.join(); }
};

TEST_F(RealWindow, AClickDuringAPauseIsNotSeenAfterIt) {
    pushClick(40, 30);
    pauseFor(300);
    EXPECT_EQ(readMouse().buttons, 0);
    EXPECT_EQ(readMouse().buttons, 0);

    // A press still held when the pause ends is the state the game reads.
    pushButton(true, 40, 30);
    pauseFor(300);
    EXPECT_EQ(readMouse().buttons, 1);
    EXPECT_EQ(readMouse().buttons, 1);
    pushButton(false, 40, 30);
    EXPECT_TRUE(readUntil([](const Reading& r) { return r.buttons == 0; }));

    // The same for the retrace waits of a fade.
    pushClick(40, 30);
    for (int step = 0; step < 20; ++step) waitForRetrace();
    EXPECT_EQ(readMouse().buttons, 0);
    EXPECT_EQ(readMouse().buttons, 0);
}

TEST_F(RealWindow, TwoClicksDuringAPauseDoNotEndTheNextWaitForAClick) {
    pushClick(40, 30);
    pushClick(41, 31);
    pauseFor(300);
    // Only the click made while the game waits for one ends the wait. (The
    // hand moves there first: the wait keeps the position read before the
    // press.)
    Later click(milliseconds(200), [] {
        pushMotion(250, 150);
        std::this_thread::sleep_for(milliseconds(50));
        pushClick(250, 150);
    });
    EXPECT_EQ(waitForClick(), LeftButton);
    EXPECT_EQ(PointerX, 250);
    EXPECT_EQ(PointerY, 150);
}

bool keyWaitingAfterPolls() {
    for (int i = 0; i < 3; ++i) {
        if (keyWaiting()) return true;
    }
    return false;
}

TEST_F(RealWindow, KeysReachOnlyAGameThatReadsTheKeyboard) {
    // Typed during a pause (the intro): gone when the entry looks.
    pushText(" ");
    pauseFor(300);
    EXPECT_FALSE(keyWaitingAfterPolls());

    // Typed while the game waits for a click ("press a mouse button").
    pushText(" ");
    pushKeyDown(SDLK_RETURN);
    readMouse();
    readMouse();
    EXPECT_FALSE(keyWaitingAfterPolls());

    // Typed during the entry's own short pause between two looks: kept.
    EXPECT_FALSE(keyWaiting());
    pushText("A");
    pauseFor(5);
    ASSERT_TRUE(keyWaitingAfterPolls());
    EXPECT_EQ(readKey(), 'A');
}

// ---- a real play -------------------------------------------------------------

constexpr uint8_t PlayLevel = 9;
// The stone with the colour of the row (of three) and the pattern of the
// column (of three): neighbours along a row agree in colour, along a column
// in pattern.
StoneId gridStone(int column, int row) {
    return stoneOf(row % 3 + 1, column % 3 + 1);
}

// Screen pixels that put the floating stone over a board cell.
constexpr int pointerOverCell(int cell) {
    return 25 * cell + 2;
}

// Level 9 in the user directory: the opening stones of a grid, then the
// grid's stones for (5, 4), which touches two opening stones and earns a
// bonus, and for (6, 3).
void writePlayLevel(const std::string& userDir) {
    LevelRecord record = testLevelRecord(PlayLevel);
    for (int k = 0; k < OpeningStoneCount; ++k) {
        record.deal[k] = gridStone(OpeningCells[k].column, OpeningCells[k].row);
    }
    record.deal[6] = gridStone(5, 4);
    record.deal[7] = gridStone(6, 3);
    for (int k = 8; k < PouchSize; ++k) record.deal[k] = stoneOf(6, 6);
    writeLevelFile(userDir, PlayLevel, record);
}

// Waits until the game has looked at SDL's queue once after this call.
void waitUntilTheGamePolls() {
    SDL_Event marker{};
    marker.type = SDL_USEREVENT;
    SDL_PushEvent(&marker);
    const auto start = std::chrono::steady_clock::now();
    while (SDL_PeepEvents(&marker, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) > 0 &&
           secondsSince(start) < 10) {
        std::this_thread::sleep_for(milliseconds(5));
    }
}

TEST_F(RealWindow, AClickDuringTheBonusPanelLaysNoStone) {
    setFileDirectories(testDataDir(), dir.path);
    writePlayLevel(dir.path);
    resetGameState();
    CurrentRecord = LevelRecord{};
    resetPages();
    resetPalettes();
    resetPccValues();
    resetMouseState();
    resetMouse();
    loadPcxPicture(ComposePage, SheetPage, "TAV1.PCX", 1);
    loadFont("Z88.FNT");
    applyPalette();
    std::strcpy(Game.PlayerName[1], "ANNA");
    Game.PlayerCount = 1;
    Game.CurrentLevel = PlayLevel;
    prepareLevel();
    ASSERT_EQ(Game.PouchPosition, OpeningStoneCount);

    // Once play reads the mouse, the bonus stone: its panel stays for 2.5 s.
    // A click on a cell that would take the next stone 1 s into the panel;
    // the window is closed 1 s after the panel.
    Later player(milliseconds(0), [] {
        waitUntilTheGamePolls();
        std::this_thread::sleep_for(milliseconds(200));
        pushClick(pointerOverCell(5), pointerOverCell(4));
        std::this_thread::sleep_for(milliseconds(1000));
        pushClick(pointerOverCell(6), pointerOverCell(3));
        std::this_thread::sleep_for(milliseconds(2500));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    EXPECT_THROW(enterPlay(), ProgramExit);
    EXPECT_EQ(Game.Board[cellIndex(5, 4)], gridStone(5, 4)) << "the bonus stone was laid";
    EXPECT_EQ(Game.Multiplier[1], 2);
    EXPECT_EQ(Game.PouchPosition, OpeningStoneCount + 1);
    EXPECT_EQ(Game.Board[cellIndex(6, 3)], 0) << "the click during the panel laid a stone";
    EXPECT_EQ(Game.MissCount, 0);
}

}  // namespace
