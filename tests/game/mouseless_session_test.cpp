// Whole sessions played without a mouse, each beside the same session
// played with clicks: with the keyboard alone from the intro to quitting,
// level 1 of the generated data cleared along its clearing; with a gamepad;
// and with fingers. Each pair must leave the same files behind, byte for
// byte, and on the way the keyboard player sees the focus frame on the zone
// the keys went to and the stone in hand on the cell they led it to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/program.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/placement.h"
#include "rules/stones.h"
#include "screens/layout.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/generated_levels.h"
#include "support/mouseless_play.h"
#include "support/play_support.h"
#include "support/temp_dir.h"

namespace {

// One session written twice, side by side: played by `hand` (keys, a pad
// or fingers) and by `mouse` with clicks.
struct Twins {
    Script hand;
    Script mouse;
    std::vector<uint64_t> handScreens;
    std::vector<uint64_t> mouseScreens;
    std::vector<Board> handBoards;
    std::vector<Board> mouseBoards;

    // What only one of them does.
    Twins& keys(std::initializer_list<KeyCode> keys) {
        pressKeys(hand, keys);
        return *this;
    }
    Twins& pad(std::initializer_list<PadButton> buttons) {
        pressPad(hand, buttons);
        return *this;
    }
    Twins& click(Spot spot, int buttons = 1) {
        mouse.clickAndLook(spot, buttons);
        return *this;
    }
    Twins& rightClick(Spot spot = {150, 50}) { return click(spot, 2); }
    Twins& handSees(std::function<void()> check) {
        hand.check(std::move(check));
        return *this;
    }

    // What both do.
    Twins& typed(const std::string& text) {
        hand.keys(text);
        mouse.keys(text);
        return *this;
    }
    Twins& bothSee(const std::function<void()>& check) {
        hand.check(check);
        mouse.check(check);
        return *this;
    }
    // Both show the same screen here (one without a focus frame), with the
    // same stones on the board.
    Twins& sameScreen() {
        hand.check([this] {
            handScreens.push_back(screenHash());
            handBoards.push_back(Game.Board);
        });
        mouse.check([this] {
            mouseScreens.push_back(screenHash());
            mouseBoards.push_back(Game.Board);
        });
        return *this;
    }
};

struct Played {
    RunEnd end;
    std::map<std::string, std::vector<unsigned char>> files;
};

Played play(const Script& script) {
    const TempDir user;
    HeadlessConfig config;
    config.dataDir = generatedDir();
    config.userDir = user.path;
    config.script = script.actions;
    // Every step waits for the game to look for input a while, as a person
    // does: hours of virtual time for a whole level.
    config.timeLimitMs = 24 * 3600 * 1000;
    const RunEnd end = runHeadless(config, runProgram);
    return {end, filesIn(user.path)};
}

// Plays both, each to the program's end past the same screens; returns
// what the hand's run and the mouse's run left behind.
std::pair<Played, Played> playBoth(const Twins& twins, size_t sameScreens) {
    Played byHand = play(twins.hand);
    Played byMouse = play(twins.mouse);
    EXPECT_EQ(byHand.end, RunEnd::ProgramExited);
    EXPECT_EQ(byMouse.end, RunEnd::ProgramExited);
    EXPECT_EQ(twins.handScreens, twins.mouseScreens);
    EXPECT_EQ(twins.mouseScreens.size(), sameScreens);
    EXPECT_TRUE(twins.handBoards == twins.mouseBoards);
    return {std::move(byHand), std::move(byMouse)};
}

// The player's entry in the table of a level file's bytes: score and
// stones laid; -1 stones when the table holds no entry of that name.
struct TableEntry {
    uint32_t score = 0;
    int stonesLaid = -1;
    bool operator==(const TableEntry&) const = default;
};

TableEntry tableEntryOf(const std::vector<unsigned char>& levelFile, const char* name) {
    TempDir dir;
    writeBytes(dir.file("STO1.LEV"), levelFile);
    const LevelRecord record = readLevelFile(dir.file("STO1.LEV"));
    for (int k = 0; k < HighScoreEntryCount; ++k) {
        if (std::string(record.name[k], strnlen(record.name[k], HighScoreNameBytes)) == name) {
            return {record.score[k], record.stonesLaid[k]};
        }
    }
    return {};
}

// The spot where the stone in hand is pointed at a cell with the mouse.
Spot cellSpot(Cell cell) {
    return {cell.column * CellSize, cell.row * CellSize};
}

// Both lay the stones of the cells: the hand with its steps from cell to
// cell, the mouse with a click on each.
void layBoth(Twins& twins, CellWalk& walk, const std::vector<Cell>& cells, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        walk.lay(twins.hand, cells[k]);
        twins.mouse.lay(cells[k]);
    }
}

// Back on the board after a menu: the keys lead the stone to the top-left
// cell first, from wherever the pointer was left.
void toCornerByKeys(Twins& twins, CellWalk& walk) {
    twins.keys({HomeKey, PageUpKey});
    walk.at = {0, 0};
    walk.lost = false;
}

// The stone in hand of a player who steps starts beside the stone just
// laid, the mouse player's stays where the pointer is: both lead it to the
// top-left cell before their screens are compared.
void sameScreenAtTheCorner(Twins& twins, CellWalk& walk) {
    walk.walkTo(twins.hand, {0, 0});
    twins.mouse.add(moveTo(0, 0)).pause();
    twins.sameScreen();
}

TEST(MouselessSession, TheKeyboardAlonePlaysTheWholeSessionTheClicksPlay) {
    const std::vector<Cell> clearing = clearingOf(1);
    ASSERT_EQ(clearing.size(), static_cast<size_t>(PouchSize - OpeningStoneCount));
    Twins twins;
    CellWalk walk;

    // The intro, then the names, typed as text.
    twins.keys({ReturnKey}).click({160, 100});
    twins.typed("EVA\r").typed("\r");

    // The frame shows once a key was used, and never to the mouse player.
    twins.handSees([] { expectFramed(MainMenuFocus, MenuStartZone, MenuStart); });
    twins.mouse.check([] { expectNoFrame(MenuStartZone); });

    // The main menu: Tab from the start button through the buttons to the
    // second stone set; from the last zone backwards to the second board.
    twins.keys({TabKey}).handSees([] { expectFramed(MainMenuFocus, MenuRulesZone, MenuRules); });
    twins.keys({TabKey, TabKey, TabKey, TabKey}).handSees([] {
        expectFramed(MainMenuFocus, MenuStoneSetZones[1], StoneSetSpots[1]);
    });
    twins.keys({ReturnKey}).click(StoneSetSpots[1]);
    twins.keys({EndKey, ShiftTabKey, ShiftTabKey}).handSees([] {
        expectFramed(MainMenuFocus, MenuBackgroundZones[1], BackgroundSpots[1]);
    });
    twins.keys({ReturnKey}).click(BackgroundSpots[1]);
    twins.bothSee([] {
        EXPECT_EQ(Game.StoneSet, 2);
        EXPECT_EQ(Game.BoardBackground, 2);
    });

    // The rules: two pages on, then back.
    twins.keys({HomeKey, DownKey}).handSees([] {
        expectFramed(MainMenuFocus, MenuRulesZone, MenuRules);
    });
    twins.keys({ReturnKey}).click(MenuRules);
    twins.keys({ReturnKey}).click(Nowhere);
    twins.sameScreen();
    twins.keys({SpaceKey}).click(Nowhere);
    twins.keys({EscapeKey}).rightClick();

    // The level dialog: Left and Right step by one, Page Up and Page Down
    // by five, past either end to the far end.
    twins.keys({DownKey}).handSees([] { expectFramed(MainMenuFocus, MenuLevelZone, MenuLevel); });
    twins.keys({ReturnKey}).click(MenuLevel);
    twins.handSees([] { expectFramed(LevelDialogFocus, LevelOkZone, LevelOk); });
    twins.keys({RightKey, RightKey}).click(LevelUp).click(LevelUp);
    twins.handSees([] { expectFramed(LevelDialogFocus, LevelUpZone, LevelUp); });
    twins.keys({PageUpKey, PageDownKey}).rightClick(LevelUp).rightClick(LevelDown);
    twins.handSees([] { expectFramed(LevelDialogFocus, LevelDownZone, LevelDown); });
    twins.keys({HomeKey, ReturnKey}).click(LevelOk);
    twins.bothSee([] { EXPECT_EQ(Game.CurrentLevel, 3); });
    twins.keys({DownKey, DownKey, ReturnKey}).click(MenuLevel);
    twins.keys({PageDownKey, RightKey}).rightClick(LevelDown).click(LevelUp);
    twins.keys({UpKey}).handSees([] { expectFramed(LevelDialogFocus, LevelOkZone, LevelOk); });
    twins.keys({ReturnKey}).click(LevelOk);
    twins.bothSee([] { EXPECT_EQ(Game.CurrentLevel, 1); });

    // Play: the stone in hand starts on the cell under the pointer, which
    // the start button left.
    twins.handSees([] { expectFramed(MainMenuFocus, MenuStartZone, MenuStart); });
    twins.keys({ReturnKey}).click(MenuStart);
    walk.at = cellUnder(MenuStart);
    walk.walkTo(twins.hand, clearing[0]);
    twins.handSees([&clearing] {
        expectStoneOn(clearing[0]);
        EXPECT_EQ(framedZone(), -1);
    });
    constexpr size_t Saved = 20;
    layBoth(twins, walk, clearing, 0, Saved);
    // The keys' next stone starts on the nearest cell where it fits, not
    // over the stone just laid; the mouse's stays under the pointer.
    const Cell last = clearing[Saved - 1];
    twins.handSees([last] {
        const Cell start{Game.CursorColumn, Game.CursorRow};
        expectStoneOn(start);
        EXPECT_TRUE(isLegalPlacement(Game.CursorColumn, Game.CursorRow));
        const auto distance = [last](int column, int row) {
            return (column - last.column) * (column - last.column) +
                   (row - last.row) * (row - last.row);
        };
        for (int16_t column = 0; column < BoardColumns; ++column) {
            for (int16_t row = 0; row < BoardRows; ++row) {
                if (!isLegalPlacement(column, row)) continue;
                EXPECT_GE(distance(column, row), distance(start.column, start.row))
                    << column << "," << row << " is nearer";
            }
        }
    });
    twins.mouse.check([last] { expectStoneOn(last); });
    sameScreenAtTheCorner(twins, walk);

    // The in-game menu, its level information, the save screen: the game
    // saved for this level, with the stone in hand on the top-left cell.
    toCornerByKeys(twins, walk);
    twins.keys({EscapeKey}).rightClick(cellSpot({0, 0}));
    twins.keys({HomeKey, TabKey, TabKey, TabKey}).handSees([] {
        expectFramed(InGameMenuFocus, InGameLevelInfoZone, MenuLevelInfo);
    });
    twins.keys({ReturnKey}).click(MenuLevelInfo);
    twins.handSees([] { expectFramed(InfoFocus, InfoSaveZone, InfoSave); });
    twins.mouse.check([] { expectNoFrame(InfoSaveZone); });
    twins.keys({ReturnKey}).click(InfoSave);
    twins.handSees([] { expectFramed(FileFocus, WorkingFileBand, WorkingFileSpot); });
    twins.keys({DownKey}).handSees([] { expectFramed(FileFocus, LevelFileBand, LevelFileSpot); });
    twins.keys({ReturnKey}).click(LevelFileSpot);
    twins.handSees([] { expectFramed(ConfirmFocus, ConfirmNoZone, DialogNo); });
    twins.keys({LeftKey}).handSees([] { expectFramed(ConfirmFocus, ConfirmYesZone, DialogYes); });
    twins.keys({ReturnKey}).click(DialogYes);
    twins.keys({EscapeKey}).rightClick();
    toCornerByKeys(twins, walk);

    // Three stones more, the working file saved, and the level's save
    // loaded again: play goes on from where it was saved.
    layBoth(twins, walk, clearing, Saved, Saved + 3);
    toCornerByKeys(twins, walk);
    twins.keys({MenuKey}).rightClick(cellSpot({0, 0}));
    twins.keys({EndKey, UpKey, UpKey}).handSees([] {
        expectFramed(InGameMenuFocus, InGameLevelInfoZone, MenuLevelInfo);
    });
    twins.keys({ReturnKey}).click(MenuLevelInfo);
    twins.keys({ReturnKey}).click(InfoSave);
    twins.keys({ReturnKey}).click(WorkingFileSpot);
    twins.keys({TabKey}).handSees([] { expectFramed(ConfirmFocus, ConfirmYesZone, DialogYes); });
    twins.keys({ReturnKey}).click(DialogYes);
    twins.keys({RightKey}).handSees([] { expectFramed(InfoFocus, InfoLoadZone, InfoLoad); });
    twins.keys({ReturnKey}).click(InfoLoad);
    twins.handSees([] { expectFramed(FileFocus, WorkingFileBand, WorkingFileSpot); });
    twins.keys({DownKey, ReturnKey}).click(LevelFileSpot);
    twins.keys({LeftKey, ReturnKey}).click(DialogYes);
    twins.keys({EscapeKey}).rightClick();
    twins.bothSee([] { EXPECT_EQ(Game.PouchPosition, OpeningStoneCount + Saved); });
    toCornerByKeys(twins, walk);
    twins.handSees([] { expectStoneOn({0, 0}); });

    // The rest of the level, to its clearing and the result screen.
    layBoth(twins, walk, clearing, Saved, clearing.size());
    twins.sameScreen();
    twins.keys({ReturnKey}).click(Nowhere);
    twins.bothSee([] { EXPECT_EQ(Game.CurrentLevel, 2); });

    // Back in the main menu: the mouse moved takes over from the keys, and
    // the next key starts from the zone under the pointer.
    twins.keys({HomeKey}).handSees([] { expectFramed(MainMenuFocus, MenuStartZone, MenuStart); });
    twins.hand.add(moveTo(MenuLevel.x, MenuLevel.y)).pause();
    twins.handSees([] { expectNoFrame(MenuStartZone); });
    twins.keys({DownKey}).handSees([] { expectFramed(MainMenuFocus, MenuQuitZone, MenuQuit); });
    twins.keys({ReturnKey});
    twins.handSees([] { expectFramed(ConfirmFocus, ConfirmNoZone, DialogNo); });
    twins.keys({LeftKey, ReturnKey});
    twins.mouse.quit();

    const auto [byKeys, byClicks] = playBoth(twins, 3);

    std::vector<std::string> names;
    for (const auto& [name, bytes] : byClicks.files) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"STG1.DAT", "STGLAST.DAT", "STINFO.DAT", "STO1.LEV"}));
    EXPECT_TRUE(byKeys.files == byClicks.files);
    EXPECT_EQ(byClicks.files.at("STINFO.DAT"), std::vector<unsigned char>{2});
    // The clearing's entry: every stone of the pouch laid.
    const TableEntry entry = tableEntryOf(byClicks.files.at("STO1.LEV"), "EVA");
    EXPECT_EQ(entry.stonesLaid, PouchSize);
    EXPECT_GT(entry.score, 1000u);
    EXPECT_TRUE(tableEntryOf(byKeys.files.at("STO1.LEV"), "EVA") == entry);
}

TEST(MouselessSession, AGamepadPlaysTheMenusTheLevelDialogPlayAndTheInGameMenu) {
    const std::vector<Cell> clearing = clearingOf(1);
    ASSERT_FALSE(clearing.empty());
    Twins twins;
    CellWalk walk{.pad = true};

    // A ends the intro. The d-pad spells the name (five Ups from A to E,
    // five Downs from Z to V, one Up for A), A is Return: the second name
    // declined.
    twins.pad({PadButton::A}).click({160, 100});
    for (int k = 0; k < 5; ++k) twins.pad({PadButton::Up});
    twins.pad({PadButton::Right});
    for (int k = 0; k < 5; ++k) twins.pad({PadButton::Down});
    twins.pad({PadButton::Right, PadButton::Up, PadButton::A, PadButton::A});
    twins.mouse.keys("EVA\r").keys("\r");
    twins.bothSee([] { EXPECT_STREQ(Game.PlayerName[1], "EVA"); });

    // The level dialog: the d-pad steps by one, the shoulders by five, B
    // leaves with the number shown.
    twins.pad({PadButton::Down, PadButton::Down}).handSees([] {
        expectFramed(MainMenuFocus, MenuLevelZone, MenuLevel);
    });
    twins.pad({PadButton::A}).click(MenuLevel);
    twins.pad({PadButton::Right, PadButton::RightShoulder, PadButton::LeftShoulder})
        .click(LevelUp)
        .rightClick(LevelUp)
        .rightClick(LevelDown);
    twins.handSees([] { expectFramed(LevelDialogFocus, LevelDownZone, LevelDown); });
    twins.pad({PadButton::B}).rightClick(Nowhere);
    twins.bothSee([] { EXPECT_EQ(Game.CurrentLevel, 2); });
    twins.pad({PadButton::Down, PadButton::Down, PadButton::A}).click(MenuLevel);
    twins.pad({PadButton::Left, PadButton::Up}).click(LevelDown);
    twins.handSees([] { expectFramed(LevelDialogFocus, LevelOkZone, LevelOk); });
    twins.pad({PadButton::A}).click(LevelOk);
    twins.bothSee([] { EXPECT_EQ(Game.CurrentLevel, 1); });

    // Play: the d-pad leads the stone in hand, A lays it.
    twins.handSees([] { expectFramed(MainMenuFocus, MenuStartZone, MenuStart); });
    twins.pad({PadButton::A}).click(MenuStart);
    walk.at = cellUnder(MenuStart);
    layBoth(twins, walk, clearing, 0, 6);
    sameScreenAtTheCorner(twins, walk);

    // Start opens the in-game menu; the working file saved from the level
    // information, whose B goes back to play.
    walk.walkTo(twins.hand, {0, 0});
    twins.pad({PadButton::Start}).rightClick(cellSpot({0, 0}));
    twins.handSees([] { expectFramed(InGameMenuFocus, InGamePlayOnZone, MenuBack); });
    twins.pad({PadButton::Up, PadButton::Right}).handSees([] {
        expectFramed(InGameMenuFocus, InGameLevelInfoZone, MenuLevelInfo);
    });
    twins.pad({PadButton::A}).click(MenuLevelInfo);
    twins.pad({PadButton::A}).click(InfoSave);
    twins.pad({PadButton::A}).click(WorkingFileSpot);
    twins.pad({PadButton::Left, PadButton::A}).click(DialogYes);
    twins.pad({PadButton::B}).rightClick();

    // Two stones more from where the pointer was left (on "yes"), then
    // leaving play from the in-game menu.
    walk.at = cellUnder(DialogYes);
    walk.lost = false;
    layBoth(twins, walk, clearing, 6, 8);
    twins.bothSee([] { EXPECT_EQ(Game.PouchPosition, OpeningStoneCount + 8); });
    walk.walkTo(twins.hand, {0, 0});
    twins.pad({PadButton::Start}).rightClick(cellSpot({0, 0}));
    twins.pad({PadButton::Up, PadButton::Up, PadButton::Right}).handSees([] {
        expectFramed(InGameMenuFocus, InGameLeaveZone, MenuLeave);
    });
    twins.pad({PadButton::A}).click(MenuLeave);
    twins.pad({PadButton::Left, PadButton::A}).click(DialogYes);

    twins.pad({PadButton::Down, PadButton::Down, PadButton::Down}).handSees([] {
        expectFramed(MainMenuFocus, MenuQuitZone, MenuQuit);
    });
    twins.pad({PadButton::A, PadButton::Left, PadButton::A});
    twins.mouse.quit();

    const auto [byPad, byClicks] = playBoth(twins, 1);
    EXPECT_TRUE(byClicks.files.count("STGLAST.DAT") == 1);
    EXPECT_TRUE(byPad.files == byClicks.files);
}

// A tap where the stone in hand is pointed at the cell.
void tapCell(Twins& twins, Cell cell) {
    const Spot spot = cellSpot(cell);
    twins.hand.add(tapAt(spot.x, spot.y)).pause();
    twins.mouse.lay(cell);
}

// A press held still past the long press, then let go.
void longPress(Script& script, Spot spot) {
    script.add(fingerDown(spot.x, spot.y)).add(after(LongPressMs + 200, fingerUp(spot.x, spot.y)));
    script.pause();
}

// Two fingers down and up again, the first one on the spot.
void twoFingerTap(Script& script, Spot spot) {
    script.add(fingerDown(spot.x, spot.y, 0))
        .add(after(30, fingerDown(spot.x + 40, spot.y, 1)))
        .add(after(60, fingerUp(spot.x + 40, spot.y, 1)))
        .add(after(20, fingerUp(spot.x, spot.y, 0)));
    script.pause();
}

TEST(MouselessSession, FingersLayTheStonesTheClicksLayAndOpenTheInGameMenu) {
    const std::vector<Cell> clearing = clearingOf(1);
    ASSERT_FALSE(clearing.empty());
    Twins twins;
    twins.hand.add(tapAt(160, 100)).pause();
    twins.mouse.click({160, 100});
    twins.typed("EVA\r").typed("\r");
    twins.hand.add(tapAt(MenuStart.x, MenuStart.y)).pause();
    twins.mouse.click(MenuStart);

    for (size_t k = 0; k < 4; ++k) tapCell(twins, clearing[k]);

    // A drag: the stone in hand follows the finger, and is laid where it
    // lifts.
    const Spot from = cellSpot({11, 7});
    const Spot passing = cellSpot({10, 6});
    const Spot to = cellSpot(clearing[4]);
    twins.hand.add(fingerDown(from.x, from.y))
        .add(after(60, fingerMove(passing.x, passing.y)))
        .add(after(100, callback([] {
                       expectStoneOn({10, 6});
                   })))
        .add(after(60, fingerMove(to.x, to.y)))
        .add(after(60, fingerUp(to.x, to.y)))
        .pause();
    twins.mouse.lay(clearing[4]);
    twins.sameScreen();

    // A long press opens the in-game menu; a tap goes back to play.
    const Spot menuSpot = cellSpot(clearing[4]);
    longPress(twins.hand, menuSpot);
    twins.mouse.rightClick(menuSpot);
    twins.sameScreen();
    twins.hand.add(tapAt(MenuBack.x, MenuBack.y)).pause();
    twins.mouse.click(MenuBack);
    tapCell(twins, clearing[5]);
    twins.bothSee([&clearing] {
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_NE(Game.Board[clearing[k].column * BoardRows + clearing[k].row], 0) << k;
        }
    });

    // A tap of two fingers opens it too: the working file saved, the level
    // information left with a long press, then play left.
    twoFingerTap(twins.hand, cellSpot(clearing[5]));
    twins.mouse.rightClick(cellSpot(clearing[5]));
    for (const Spot spot : {MenuLevelInfo, InfoSave, WorkingFileSpot, DialogYes}) {
        twins.hand.add(tapAt(spot.x, spot.y)).pause();
        twins.mouse.click(spot);
    }
    longPress(twins.hand, {150, 50});
    twins.mouse.rightClick({150, 50});
    twins.bothSee([] { EXPECT_EQ(Game.PouchPosition, OpeningStoneCount + 6); });
    twins.sameScreen();
    twoFingerTap(twins.hand, cellSpot(clearing[5]));
    twins.mouse.rightClick(cellSpot(clearing[5]));
    for (const Spot spot : {MenuLeave, DialogYes, MenuQuit, DialogYes}) {
        twins.hand.add(tapAt(spot.x, spot.y)).pause();
        twins.mouse.click(spot);
    }

    const auto [byFingers, byClicks] = playBoth(twins, 3);
    EXPECT_TRUE(byClicks.files.count("STGLAST.DAT") == 1);
    EXPECT_TRUE(byFingers.files == byClicks.files);
}

}  // namespace
