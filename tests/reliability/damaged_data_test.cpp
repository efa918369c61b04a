// Whole sessions of the game over damaged data: each data file in turn is
// missing, cut short at a few lengths, or replaced by random bytes. The game
// reaches the main menu, goes through the screens that read the file, plays
// a few stones and quits in order, and a damaged font, level, progress or
// save file has the effect it is meant to have. The player's own files
// (a level file, the progress file, a save) are damaged in the user
// directory: a copy that the game refuses is moved aside as NAME.damaged,
// and a level is read from the data directory's pristine copy instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/level_setup.h"
#include "gfx/pages.h"
#include "platform/headless/headless.h"
#include "reliability/reliability_support.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/stone_in_hand.h"
#include "screens/layout.h"
#include "storage/level_file.h"
#include "storage/progress_file.h"
#include "storage/save_file.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"
#include "text/font.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

enum class Damage { Missing, Empty, OneByte, Half, AllButLast, RandomBytes };
constexpr Damage Damages[] = {Damage::Missing, Damage::Empty,      Damage::OneByte,
                              Damage::Half,    Damage::AllButLast, Damage::RandomBytes};

const char* damageName(Damage damage) {
    switch (damage) {
        case Damage::Missing:
            return "missing";
        case Damage::Empty:
            return "empty";
        case Damage::OneByte:
            return "1 byte";
        case Damage::Half:
            return "half";
        case Damage::AllButLast:
            return "all but the last byte";
        case Damage::RandomBytes:
            return "random bytes";
    }
    return "?";
}

// Which session goes through the screens that read a file.
enum class Session {
    OnePlayer,   // the menu's screens, play, the in-game menu, a result, load and save
    TwoPlayers,  // the starter box, a change of turn, the notices and the refusal
    Blocked,     // a level whose first stone fits nowhere: the blocked box
};

struct DataFile {
    const char* name;
    Session session;
};

// Every file the game reads, but the cleared-level picture (TAV10.PCX) and
// the box of both scores (BOX3.PIC), which no short session reaches.
constexpr DataFile Files[] = {
    {"Z88.FNT", Session::OnePlayer},     {"KLVPAL1.PAL", Session::OnePlayer},
    {"KLVKIT1.PIC", Session::OnePlayer}, {"BOX1.PIC", Session::OnePlayer},
    {"BOX.PIC", Session::TwoPlayers},    {"BOX2.PIC", Session::TwoPlayers},
    {"TAV0.PCX", Session::OnePlayer},    {"TAV1.PCX", Session::OnePlayer},
    {"TAV2.PCX", Session::OnePlayer},    {"TAV3.PCX", Session::OnePlayer},
    {"TAV5.PCX", Session::OnePlayer},    {"TAV6.PCX", Session::OnePlayer},
    {"TAV7.PCX", Session::OnePlayer},    {"TAV8.PCX", Session::OnePlayer},
    {"TAV9.PCX", Session::OnePlayer},    {"TAV11.PCX", Session::OnePlayer},
    {"TAV12.PCX", Session::OnePlayer},   {"TAV13.PCX", Session::OnePlayer},
    {"TAV14.PCX", Session::OnePlayer},   {"TAV15.PCX", Session::OnePlayer},
    {"TAV16.PCX", Session::OnePlayer},   {"TAV17.PCX", Session::TwoPlayers},
    {"TAV18.PCX", Session::OnePlayer},   {"TAV19.PCX", Session::OnePlayer},
    {"TAV20.PCX", Session::OnePlayer},   {"TAV21.PCX", Session::TwoPlayers},
    {"TAV22.PCX", Session::OnePlayer},   {"TAV24.PCX", Session::OnePlayer},
    {"BO1.PCC", Session::OnePlayer},     {"BO2.PCC", Session::Blocked},
    {"BO3.PCC", Session::OnePlayer},     {"STO1.LEV", Session::OnePlayer},
    {"STINFO.DAT", Session::OnePlayer},  {"STGLAST.DAT", Session::OnePlayer},
};

void PrintTo(const DataFile& file, std::ostream* out) {
    *out << file.name;
}

// The user's own files, which the data directory does not hold.
constexpr uint8_t StoredLevel = 3;  // in STINFO.DAT when that file is the one damaged
constexpr const char* LoadedName = "LOADED";

const std::string& gameData() {
    static const std::string dir = [] {
        const std::string generated = generatedDataDir();
        return generated.empty() ? testDataDir() : generated;
    }();
    return dir;
}

uint32_t nameHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

Bytes damaged(const Bytes& original, Damage damage, const std::string& name) {
    switch (damage) {
        case Damage::Missing:
        case Damage::Empty:
            return {};
        case Damage::OneByte:
            return Bytes(original.begin(), original.begin() + (original.empty() ? 0 : 1));
        case Damage::Half:
            return Bytes(original.begin(),
                         original.begin() + static_cast<long>(original.size() / 2));
        case Damage::AllButLast:
            return Bytes(original.begin(), original.end() - (original.empty() ? 0 : 1));
        case Damage::RandomBytes: {
            std::mt19937 random(nameHash(name));
            Bytes bytes(original.size());
            for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
            return bytes;
        }
    }
    return {};
}

LevelRecord dataRecord(uint8_t level) {
    LevelRecord record{};
    readLevelRecordFrom(gameData(), "", level, record);
    return record;
}

Bytes levelBytes(const LevelRecord& record) {
    Bytes bytes(LevelRecordBytes);
    encodeLevelRecord(record, bytes.data());
    return bytes;
}

// The level's record with a table of zero scores, so that any result of
// play climbs into it and the result screen comes up.
LevelRecord withZeroTable(LevelRecord record) {
    for (int k = 0; k < HighScoreEntryCount; ++k) record.score[k] = 0;
    return record;
}

// A hand-made deal: opening stones of six colours and six patterns, one of
// each, and as the first drawn stone the twin of the first of them, which
// then agrees with no other and fits nowhere.
LevelRecord blockedAtOnce(LevelRecord record) {
    for (int k = 0; k < OpeningStoneCount; ++k) record.deal[k] = stoneOf(k + 1, k + 1);
    record.deal[OpeningStoneCount] = record.deal[0];
    return record;
}

// A one-player game of `level` at its opening, under another name: whether
// the load took is told by the name.
Bytes savedGame(uint8_t level) {
    resetGameState();
    CurrentRecord = dataRecord(level);
    Game.CurrentLevel = level;
    Game.StartLevel = level;
    std::strcpy(Game.PlayerName[1], LoadedName);
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        const CellPosition cell = OpeningCells[entry];
        Game.Board[cellIndex(cell.column, cell.row)] = CurrentRecord.deal[entry];
    }
    Game.PlayerBoards[1] = Game.Board;
    Game.PlayerBoards[2] = Game.Board;
    Game.PouchPosition = OpeningStoneCount;
    for (int p = 0; p < PlayerSlots; ++p) {
        Game.PlayerPouchPosition[p] = OpeningStoneCount;
        Game.StonesLeft[p] = PouchSize - OpeningStoneCount;
        Game.Multiplier[p] = 1;
    }
    holdStoneAtPouchPosition();
    Bytes bytes(SaveFileBytes);
    encodeSaveFile(bytes.data());
    return bytes;
}

// The data directory without one file: links to all the others.
struct DataWithout {
    TempDir dir;
    explicit DataWithout(const std::string& left) {
        for (const auto& entry : fs::directory_iterator(gameData())) {
            const std::string name = entry.path().filename().string();
            if (name == left || name.front() == '.') continue;
            fs::create_symlink(entry.path(), dir.file(name));
        }
    }
};

int chosenStoneSet(const std::string& damagedFile) {
    const char* sheets[] = {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"};
    for (int set = 0; set < 4; ++set) {
        if (damagedFile == sheets[set]) return set;
    }
    return 0;
}

int chosenBackground(const std::string& damagedFile) {
    if (damagedFile == "TAV5.PCX") return 1;
    if (damagedFile == "TAV22.PCX") return 2;
    return 0;
}

void addLayStones(Script& script, const std::vector<int>& cells) {
    for (int cell : cells) script.layStone(cell / BoardRows, cell % BoardRows);
}

void addOpenInGameMenu(Script& script) {
    script.rightClick(InGameMenuOpen);
}

// The one-player tour: every screen of the main menu, play with the
// picture screen and a notice, a booked result, then a second play with a
// load and a save on the level information screen.
Script onePlayerScript(const std::string& damagedFile, const SessionPlan& plan,
                       const std::function<void()>& atMainMenu,
                       const std::function<void()>& afterLoad) {
    Script script;
    script.toMainMenu("EVA");
    script.check(atMainMenu);
    script.click(MenuRules);
    script.rightClick();
    script.click(MenuLevel);
    script.click(LevelOk);
    script.click(MenuSummary);
    script.rightClick();
    for (int set : {1, 2, 3}) script.click(StoneSetSpots[set]);
    script.click(StoneSetSpots[chosenStoneSet(damagedFile)]);
    script.click(BackgroundSpots[chosenBackground(damagedFile)]);
    script.click(MenuStart);
    if (plan.blockedAtOnce) {
        script.click(Nowhere);  // the box with the stone that fits nowhere
        script.quit();
        return script;
    }
    addLayStones(script, plan.cells);
    addOpenInGameMenu(script);
    script.click(MenuPicture);
    script.click(Nowhere);
    addOpenInGameMenu(script);
    script.click(MenuChangeTurn);  // one player: a notice
    script.click(Nowhere);
    addOpenInGameMenu(script);
    script.click(MenuLeave);
    script.click(DialogYes);
    if (!plan.cells.empty()) script.click(Nowhere);  // the result climbed: its screen

    script.click(MenuStart);
    script.openLevelInfo();
    script.click(InfoLoad);
    script.click(WorkingFileSpot);
    script.click(DialogYes);
    script.check(afterLoad);
    script.click(InfoSave);
    script.click(WorkingFileSpot);
    script.click(DialogYes);
    script.rightClick();
    addOpenInGameMenu(script);
    script.click(MenuLeave);
    script.click(DialogYes);
    script.quit();
    return script;
}

// Two players: the starter box, a change of turn each way, the restart
// notice, the refused save, and the summary when play is left.
Script twoPlayerScript(const SessionPlan& plan) {
    Script script;
    script.toMainMenu("EVA", "OTTO");
    script.click(MenuStart);
    script.click(Nowhere);  // the starter box
    addLayStones(script, plan.cells);
    addOpenInGameMenu(script);
    script.click(MenuChangeTurn);
    script.rightClick();  // the change of turn
    addLayStones(script, plan.cells);
    addOpenInGameMenu(script);
    script.click(MenuRestart);
    script.click(Nowhere);  // two players cannot restart: a notice
    script.openLevelInfo();
    script.click(InfoSave);
    script.click(Nowhere);  // nor save
    script.rightClick();
    addOpenInGameMenu(script);
    script.click(MenuLeave);
    script.click(DialogYes);
    script.rightClick();  // the two-player summary
    script.quit();
    return script;
}

Script blockedScript() {
    Script script;
    script.toMainMenu("EVA");
    script.click(MenuStart);
    script.click(Nowhere);  // the box with the stone that fits nowhere
    script.quit();
    return script;
}

struct DamagedData : ::testing::TestWithParam<DataFile> {};

TEST_P(DamagedData, TheGameStillPlaysAndQuits) {
    const DataFile file = GetParam();
    const std::string name = file.name;
    const bool inData = fs::exists(gameData() + "/" + name);
    const bool isProgress = name == ProgressFileName;
    const bool isSave = name == WorkingSaveFileName;
    const bool isLevel = name == "STO1.LEV";
    ASSERT_TRUE(inData || isProgress || isSave) << name << " is not in " << gameData();

    Bytes original;
    if (inData) original = readBytes(gameData() + "/" + name);
    if (isProgress) original = {StoredLevel};
    DataWithout data(inData ? name : "");
    const Bytes fontBytes = readBytes(gameData() + "/Z88.FNT");

    std::string matrix = name + ":";
    for (Damage damage : Damages) {
        SCOPED_TRACE(name + " " + damageName(damage));
        TempDir user;
        const Bytes broken = damaged(original, damage, name);
        if (damage != Damage::Missing) writeBytes(user.file(name), broken);

        // The level the session plays, as the start-up reads it.
        uint8_t level = 1;
        if (isProgress && !broken.empty() && broken[0] >= 1 && broken[0] <= LastLevel) {
            level = broken[0];
        }
        if (!isSave) writeBytes(user.file(WorkingSaveFileName), savedGame(level));
        LevelRecord record = dataRecord(level);
        if (file.session == Session::Blocked) record = blockedAtOnce(record);
        // The level's pristine copy, beside the damaged one of the player's.
        const std::string levelCopy =
            isLevel ? data.dir.file(name) : user.file(levelFileName(level).text);
        writeBytes(levelCopy, levelBytes(withZeroTable(record)));
        // Which damaged copies the game refuses (and sets aside).
        const bool refused =
            damage != Damage::Missing &&
            (isLevel || isSave ||
             (isProgress && (broken.empty() || broken[0] < 1 || broken[0] > LastLevel + 1)));
        const SessionPlan plan = planSession(record, 3);
        if (file.session == Session::Blocked) {
            ASSERT_TRUE(plan.blockedAtOnce);
        }

        const auto atMainMenu = [&] {
            EXPECT_EQ(Game.CurrentLevel, level);
            // The font keeps what the file brought, zeros for the rest.
            Bytes font(FontBytes, 0);
            if (name == "Z88.FNT") {
                std::copy_n(broken.begin(), std::min(broken.size(), font.size()), font.begin());
            } else {
                font = fontBytes;
            }
            EXPECT_EQ(Bytes(FontTable, FontTable + FontBytes), font);
            if (isLevel) {
                EXPECT_EQ(levelBytes(CurrentRecord), levelBytes(withZeroTable(record)));
            }
            // A stone sheet too short to unpack leaves page 2 as at start.
            if (name == "TAV1.PCX" && broken.size() < 896) {
                const uint8_t* sheet = surfaceOf(2);
                EXPECT_TRUE(
                    std::all_of(sheet, sheet + SurfaceBytes, [](uint8_t p) { return p == 0; }));
            }
        };
        bool loadChecked = false;
        const auto afterLoad = [&] {
            loadChecked = true;
            const bool loaded = std::strcmp(Game.PlayerName[1], LoadedName) == 0;
            EXPECT_EQ(loaded, !isSave);
            EXPECT_EQ(Game.GameLoadedFlag, loaded ? 1 : 0);
        };

        Script script;
        switch (file.session) {
            case Session::OnePlayer:
                script = onePlayerScript(name, plan, atMainMenu, afterLoad);
                break;
            case Session::TwoPlayers:
                script = twoPlayerScript(plan);
                break;
            case Session::Blocked:
                script = blockedScript();
                break;
        }
        const RunEnd end = runGame({data.dir.path, user.path}, script);
        EXPECT_EQ(end, RunEnd::ProgramExited);
        EXPECT_EQ(headlessTextOutput(), ClosingLineUtf8);
        EXPECT_EQ(headlessPendingActions(), 0);
        if (file.session == Session::OnePlayer && !plan.blockedAtOnce) {
            EXPECT_TRUE(loadChecked);
        }
        const Bytes progress = readBytes(user.file(ProgressFileName));
        EXPECT_EQ(progress.size(), 1u);
        EXPECT_EQ(fileExists(user.file(name + ".damaged")), refused);
        if (refused) {
            EXPECT_EQ(readBytes(user.file(name + ".damaged")), broken);
        }
        const bool passed = !HasFailure();
        matrix += std::string(" ") + damageName(damage) + (passed ? " ok;" : " FAILED;");
    }
    std::printf("%s\n", matrix.c_str());
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedData, ::testing::ValuesIn(Files),
                         [](const ::testing::TestParamInfo<DataFile>& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 if (c == '.') c = '_';
                             }
                             return name;
                         });

// A level whose file in the game's data is damaged, with no copy of the
// player's: it is never played with the deal of the level before (which
// stays in memory when the file is refused), so START answers with the
// notice naming the file, and nothing is written under its name. The level
// before still plays.
TEST(DamagedLevelData, TheLevelCannotBeStartedAndNoOtherDealIsWrittenUnderItsName) {
    for (const Damage damage : Damages) {
        SCOPED_TRACE(damageName(damage));
        DataWithout data("STO2.LEV");
        const Bytes original = readBytes(gameData() + "/STO2.LEV");
        if (damage != Damage::Missing) {
            writeBytes(data.dir.file("STO2.LEV"), damaged(original, damage, "STO2.LEV"));
        }
        TempDir user;
        bool noticeShown = false;
        Script script;
        script.toMainMenu("EVA");
        script.click(MenuLevel).click(LevelUp).click(LevelOk);  // level 1 -> 2
        script.click(MenuStart);
        script.check([&noticeShown] {
            // The box is on the screen, as unpacked into the box page.
            const int x = NoticeBoxX + 2;
            const int y = NoticeBoxY + NoticeBoxH / 2;
            noticeShown = surfaceOf(ScreenPage)[y * 320 + x] == surfaceOf(BoxPage)[2 + 320 * 30];
            EXPECT_EQ(Game.CurrentLevel, 2);
            EXPECT_FALSE(levelPlayable());
            EXPECT_EQ(Game.Board, Board{});
        });
        script.click(NoticeSpot);
        script.click(MenuLevel).click(LevelDown).click(LevelOk);  // back to level 1
        script.click(MenuStart);
        script.check([] { EXPECT_TRUE(levelPlayable()); });
        script.rightClick(InGameMenuOpen).click(MenuLeave).click(DialogYes);
        script.quit();
        EXPECT_EQ(runGame({data.dir.path, user.path}, script), RunEnd::ProgramExited);
        EXPECT_EQ(headlessPendingActions(), 0);
        EXPECT_TRUE(noticeShown);
        EXPECT_FALSE(fileExists(user.file("STO2.LEV")));
    }
}

// The same tour over the undamaged data: the session that valgrind watches
// (tests/reliability/valgrind.sh).
TEST(WholeSession, FromStartToQuitOverTheGameData) {
    TempDir user;
    const LevelRecord record = dataRecord(1);
    writeBytes(user.file(levelFileName(1).text), levelBytes(withZeroTable(record)));
    writeBytes(user.file(WorkingSaveFileName), savedGame(1));
    const SessionPlan plan = planSession(record, 3);
    ASSERT_FALSE(plan.blockedAtOnce);
    bool loaded = false;
    const Script script = onePlayerScript(
        "", plan, [] { EXPECT_EQ(Game.CurrentLevel, 1); },
        [&loaded] { loaded = std::strcmp(Game.PlayerName[1], LoadedName) == 0; });
    EXPECT_EQ(runGame({gameData(), user.path}, script), RunEnd::ProgramExited);
    EXPECT_EQ(headlessTextOutput(), ClosingLineUtf8);
    EXPECT_EQ(headlessPendingActions(), 0);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(readBytes(user.file(ProgressFileName)), Bytes{1});
}

}  // namespace
