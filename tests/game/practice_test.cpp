// Practice play on the generated data: a stone taken back returns the game
// to exactly where it was, by every way of asking and never with the switch
// off or with two players; a practice result enters no table but the level
// still advances; a saved practice game stays one; and the solver's marks
// agree with each level's clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/program.h"
#include "game/solver_help.h"
#include "platform/headless/headless.h"
#include "rules/clearing_marks.h"
#include "rules/game_state.h"
#include "rules/level_record.h"
#include "rules/level_start.h"
#include "storage/level_file.h"
#include "storage/save_file.h"
#include "support/game_script.h"
#include "support/generated_levels.h"
#include "support/mouseless_play.h"
#include "support/temp_dir.h"

namespace {

constexpr KeyCode BackspaceKey{8, 0};
constexpr KeyCode ControlZKey{26, 0};
constexpr KeyCode HintKey{'h', 0};

// Everything a take back must bring back: the snapshot a save file holds
// (board, pouch, scores, multipliers, stones left, the level record) and
// the play state it leaves out, the practice mark aside.
std::vector<uint8_t> playState() {
    const uint8_t practice = Game.PracticeGame;
    Game.PracticeGame = 0;
    std::vector<uint8_t> bytes(SaveFileBytes);
    encodeSaveFile(bytes.data());
    Game.PracticeGame = practice;
    for (const uint8_t value : {Game.HintsOn, Game.MissCount, Game.LegalCellExists,
                                Game.CurrentColour, Game.CurrentPattern}) {
        bytes.push_back(value);
    }
    return bytes;
}

// The cell under the pointer is the player's: it stays where the stone
// was laid when that stone is taken back.
constexpr size_t CursorCellOffset = 664;
constexpr size_t CursorCellBytes = 4;
std::vector<uint8_t> withoutCursor(std::vector<uint8_t> state) {
    std::fill_n(state.begin() + CursorCellOffset, CursorCellBytes, 0);
    return state;
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

HeadlessConfig configFor(const TempDir& user, const Script& script, bool takeBack,
                         bool solverHelp = false) {
    HeadlessConfig config;
    config.dataDir = generatedDir();
    config.userDir = user.path;
    config.takeBack = takeBack;
    config.solverHelp = solverHelp;
    config.script = script.actions;
    return config;
}

Script& pressKey(Script& script, KeyCode key) {
    script.add(keyPress(key));
    return script.pause();
}

// Level 1 along its clearing, the states before each stone noted; with
// `detour`, every stone but the last is laid, taken back and laid again.
struct ClearedRun {
    std::vector<std::vector<uint8_t>> before;
    bool comeBackExactly = true;
    uint32_t finalScore = 0;
    uint32_t bestOnResult = 0;
    uint8_t levelAfter = 0;
};

ClearedRun clearLevelOne(const TempDir& user, bool detour) {
    const std::vector<Cell> clearing = clearingOf(1);
    ClearedRun run;
    Script script;
    script.toMainMenu("EVA").clickAndLook(MenuStart);
    for (size_t k = 0; k < clearing.size(); ++k) {
        script.check([&run] { run.before.push_back(playState()); });
        if (detour && k + 1 < clearing.size()) {
            script.lay(clearing[k]);
            pressKey(script, BackspaceKey);
            script.check([&run, k] {
                if (withoutCursor(playState()) != withoutCursor(run.before[k])) {
                    run.comeBackExactly = false;
                }
            });
        }
        script.lay(clearing[k]);
    }
    // The last stone's score with the cleared level's bonus, on the result.
    script.check([&run] {
        run.finalScore = Game.PlayerScore[1];
        run.bestOnResult = Game.BestScore[1];
    });
    script.clickAndLook(NoticeSpot);
    script.check([&run] { run.levelAfter = Game.CurrentLevel; });
    script.quit();
    EXPECT_EQ(runHeadless(configFor(user, script, true), runProgram), RunEnd::ProgramExited);
    return run;
}

TEST(TakeBack, EveryStoneComesBackExactlyAndLaysAgainAsWithoutTheDetour) {
    ASSERT_EQ(clearingOf(1).size(), static_cast<size_t>(PouchSize - OpeningStoneCount));
    TempDir plainUser;
    TempDir practiceUser;
    const ClearedRun plain = clearLevelOne(plainUser, false);
    const ClearedRun practice = clearLevelOne(practiceUser, true);

    EXPECT_TRUE(practice.comeBackExactly);
    EXPECT_EQ(practice.before, plain.before);
    EXPECT_EQ(practice.finalScore, plain.finalScore);
    EXPECT_GT(plain.finalScore, 1000u);

    // Both cleared the level and reached level 2; only the plain result
    // entered the table and the player's best.
    EXPECT_EQ(plain.levelAfter, 2);
    EXPECT_EQ(practice.levelAfter, 2);
    EXPECT_EQ(plain.bestOnResult, plain.finalScore);
    EXPECT_EQ(practice.bestOnResult, 0u);
    const std::string levelFile = "/" + std::string(levelFileName(1).text);
    EXPECT_FALSE(fileBytes(plainUser.path + levelFile).empty());
    EXPECT_TRUE(fileBytes(practiceUser.path + levelFile).empty());
    EXPECT_EQ(fileBytes(practiceUser.path + "/STINFO.DAT"), std::vector<uint8_t>{2});
}

// Each way of asking, with what it leaves after three stones laid: two
// stones on the board when it took one back, three when it did nothing.
TEST(TakeBack, KeysThePadAndTheMenuTakeBackOnlyWhenOfferedInAGameForOne) {
    struct Case {
        const char* name;
        bool offered;
        bool twoPlayers;
        void (*ask)(Script&);
        int pouchAfter;
    };
    const Case cases[] = {
        {"Backspace", true, false, [](Script& s) { pressKey(s, BackspaceKey); }, 8},
        {"Ctrl+Z", true, false, [](Script& s) { pressKey(s, ControlZKey); }, 8},
        {"the pad's Y", true, false, [](Script& s) { s.add(pressPad(PadButton::Y)).pause(); }, 8},
        {"the menu's bottom row", true, false,
         [](Script& s) { s.rightClickAndLook(InGameMenuOpen).clickAndLook(MenuChangeTurn); }, 8},
        {"Backspace, switched off", false, false, [](Script& s) { pressKey(s, BackspaceKey); }, 9},
        {"Backspace, two players", true, true, [](Script& s) { pressKey(s, BackspaceKey); }, 9},
    };
    const std::vector<Cell> clearing = clearingOf(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir user;
        Script script;
        script.toMainMenu("EVA", c.twoPlayers ? "TOM" : "").clickAndLook(MenuStart);
        if (c.twoPlayers) script.clickAndLook(TurnScreenSpot);
        script.layAll({clearing.begin(), clearing.begin() + 3});
        c.ask(script);
        script.check([&c] {
            EXPECT_EQ(Game.PouchPosition, c.pouchAfter);
            EXPECT_EQ(Game.PracticeGame, c.pouchAfter == 8 ? 1 : 0);
            EXPECT_EQ(Game.StonesLeft[Game.CurrentPlayer], PouchSize - c.pouchAfter);
        });
        script.add(endRun());
        runHeadless(configFor(user, script, c.offered), runProgram);
    }
}

TEST(TakeBack, ASavedPracticeGameStaysOneAfterLoadingWithTheSwitchOff) {
    const std::vector<Cell> clearing = clearingOf(1);
    TempDir user;
    Script save;
    save.toMainMenu("EVA").clickAndLook(MenuStart);
    save.layAll({clearing.begin(), clearing.begin() + 4});
    pressKey(save, BackspaceKey);
    save.openLevelInfo();
    save.clickAndLook(InfoSave).clickAndLook(WorkingFileSpot).clickAndLook(DialogYes);
    save.add(endRun());
    runHeadless(configFor(user, save, true), runProgram);

    const std::vector<uint8_t> saved = fileBytes(user.path + "/" + WorkingSaveFileName);
    ASSERT_EQ(saved.size(), SaveFileBytes);
    EXPECT_EQ(std::memcmp(saved.data() + PracticeMarkOffset, PracticeMark, sizeof PracticeMark), 0);
    EXPECT_EQ(saved[634], 9);  // the pouch position after three stones kept

    Script load;
    load.toMainMenu("EVA").clickAndLook(MenuStart);
    load.check([] { EXPECT_EQ(Game.PracticeGame, 0); });
    load.openLevelInfo();
    load.clickAndLook(InfoLoad).clickAndLook(WorkingFileSpot).clickAndLook(DialogYes);
    load.check([] {
        EXPECT_EQ(Game.PouchPosition, 9);
        EXPECT_EQ(Game.PracticeGame, 1);
        EXPECT_EQ(Game.PlayerName[0][0], 0);
    });
    load.add(endRun());
    runHeadless(configFor(user, load, false), runProgram);
}

TEST(SolverHelp, HMarksTheCellsThenShowsAMoveThatKeepsAClearing) {
    const std::vector<Cell> clearing = clearingOf(1);
    const int witness = cellIndex(clearing[2].column, clearing[2].row);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "solver help on" : "solver help off");
        TempDir user;
        Script script;
        script.toMainMenu("EVA").clickAndLook(MenuStart);
        script.layAll({clearing.begin(), clearing.begin() + 2});
        pressKey(script, HintKey);
        script.check([on, witness] {
            int shown = 0;
            const ClearingMarks* marks = solverMarksNow(&shown);
            EXPECT_EQ(marks != nullptr, on);
            EXPECT_EQ(Game.PracticeGame, on ? 1 : 0);
            EXPECT_EQ(Game.HintsOn, on ? 1 : 0);
            if (marks == nullptr) return;
            EXPECT_EQ(shown, -1);
            EXPECT_NE(marks->cells[witness], ClearingMark::NotLegal);
            EXPECT_NE(marks->cells[witness], ClearingMark::NoClearing);
        });
        pressKey(script, HintKey);
        script.check([on] {
            int shown = -1;
            const ClearingMarks* marks = solverMarksNow(&shown);
            if (!on) return;
            ASSERT_NE(marks, nullptr);
            ASSERT_GE(shown, 0);
            EXPECT_EQ(shown, marks->keepingCell);
            EXPECT_EQ(marks->cells[shown], ClearingMark::Clearable);
        });
        // The marks go with the next stone laid, as the hint marks do; the
        // in-game menu's hint item asks the solver as well.
        script.lay(clearing[2]);
        script.check([] {
            int shown = -1;
            EXPECT_EQ(solverMarksNow(&shown), nullptr);
            EXPECT_EQ(Game.HintsOn, 0);
        });
        script.rightClickAndLook(InGameMenuOpen).clickAndLook(MenuHints);
        script.check([on] {
            int shown = -1;
            EXPECT_EQ(solverMarksNow(&shown) != nullptr, on);
            EXPECT_EQ(Game.HintsOn, 1);
        });
        script.add(endRun());
        runHeadless(configFor(user, script, false, on), runProgram);
    }
}

// Along every shipped level's clearing, after 10, 30 and 50 stones: the
// clearing's next cell is never marked as leaving no clearing, and the move
// the solver shows is one of those it marked as keeping one.
TEST(SolverHelp, TheMarksAgreeWithEveryLevelsClearing) {
    for (int level = 1; level <= LastLevel; ++level) {
        const std::vector<Cell> clearing = clearingOf(level);
        ASSERT_EQ(clearing.size(), static_cast<size_t>(PouchSize - OpeningStoneCount)) << level;
        const std::vector<uint8_t> file =
            fileBytes(generatedDir() + "/" + levelFileName(static_cast<uint8_t>(level)).text);
        ASSERT_EQ(file.size(), static_cast<size_t>(LevelRecordBytes)) << level;
        LevelRecord record{};
        decodeLevelRecord(file.data(), record);
        StonePouch deal{};
        std::copy(std::begin(record.deal), std::end(record.deal), deal.begin());
        Board board{};
        for (int entry = 0; entry < OpeningStoneCount; ++entry) {
            board[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = deal[entry];
        }
        for (int laid = 0; laid < 50; ++laid) {
            const Cell cell = clearing[laid];
            if (laid == 10 || laid == 30) {
                const ClearingMarks marks = markClearings(deal, board, OpeningStoneCount + laid);
                const int next = cellIndex(cell.column, cell.row);
                EXPECT_NE(marks.cells[next], ClearingMark::NotLegal) << level << " " << laid;
                EXPECT_NE(marks.cells[next], ClearingMark::NoClearing) << level << " " << laid;
                if (marks.keepingCell >= 0) {
                    EXPECT_EQ(marks.cells[marks.keepingCell], ClearingMark::Clearable);
                }
            }
            board[cellIndex(cell.column, cell.row)] = deal[OpeningStoneCount + laid];
        }
        const ClearingMarks marks = markClearings(deal, board, OpeningStoneCount + 50);
        const Cell next = clearing[50];
        EXPECT_NE(marks.cells[cellIndex(next.column, next.row)], ClearingMark::NoClearing) << level;
        EXPECT_GE(marks.keepingCell, 0) << level;
    }
}

}  // namespace
