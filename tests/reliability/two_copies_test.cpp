// Two copies of the game on one user directory, as two processes: results
// entered at the same time all reach the table, a copy that never changed
// its level leaves the other's progress alone, and a copy that starts while
// another runs knows it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "reliability/reliability_support.h"
#include "rules/game_state.h"
#include "rules/level_record.h"
#include "storage/level_file.h"
#include "storage/progress_file.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;

void startOn(const std::string& userDir) {
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.userDir = userDir;
    startHeadless(config);
    resetGameState();
    CurrentRecord = LevelRecord{};
    CurrentRecordLevel = 0;
}

// One copy's results on level 1: each as the game books one after an
// attempt (the level read when play began, then the result entered).
// Scores are `first`, `first` + 2, ... so that the two copies' differ.
int enterResults(const std::string& userDir, uint32_t first, int count) {
    startOn(userDir);
    Game.CurrentLevel = 1;
    Game.CurrentPlayer = 1;
    Game.StonesLeft[1] = 10;
    std::snprintf(Game.PlayerName[1], PlayerNameBytes, "P%u", first);
    for (int i = 0; i < count; ++i) {
        if (!loadLevelRecord(1)) return 3;
        Game.PlayerScore[1] = first + 2 * static_cast<uint32_t>(i);
        if (!enterHighScore()) return 4;
        std::this_thread::sleep_for(std::chrono::microseconds(50 * (i % 7)));
    }
    return 0;
}

TEST(TwoCopies, ResultsEnteredAtOnceAllReachTheTable) {
    constexpr int Rounds = 10;
    constexpr int Results = 30;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        TempDir user;
        // Scores climb in each copy, so that each new one enters the table:
        // the best six of both copies are the six highest of all.
        const pid_t a = startInChild([&] { return enterResults(user.path, 1001, Results); });
        const pid_t b = startInChild([&] { return enterResults(user.path, 1000, Results); });
        ASSERT_EQ(exitCodeOf(a), 0);
        ASSERT_EQ(exitCodeOf(b), 0);

        std::vector<uint32_t> all;
        for (int i = 0; i < Results; ++i) {
            all.push_back(1001 + 2 * i);
            all.push_back(1000 + 2 * i);
        }
        std::sort(all.begin(), all.end());
        const LevelRecord table = readLevelFile(user.file("STO1.LEV"));
        for (int k = 1; k < HighScoreEntryCount; ++k) {
            EXPECT_EQ(table.score[k], all[all.size() - HighScoreEntryCount + k]) << "entry " << k;
        }
    }
}

TEST(TwoCopies, ACopyThatNeverChangedItsLevelLeavesTheOthersProgress) {
    TempDir user;
    writeBytes(user.file("STINFO.DAT"), {3});
    // Both start at level 3; one clears up to level 9 while the other stays,
    // and the one that stayed ends last.
    const pid_t climbing = startInChild([&] {
        startOn(user.path);
        loadProgress();
        for (uint8_t level = 4; level <= 9; ++level) {
            Game.CurrentLevel = level;
            if (!keepProgress()) return 3;
        }
        return 0;
    });
    const pid_t staying = startInChild([&] {
        startOn(user.path);
        loadProgress();
        for (int wait = 0; wait < 500 && readBytes(user.file("STINFO.DAT")) != Bytes{9}; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return keepProgress() ? 0 : 3;
    });
    EXPECT_EQ(exitCodeOf(climbing), 0);
    EXPECT_EQ(exitCodeOf(staying), 0);
    EXPECT_EQ(readBytes(user.file("STINFO.DAT")), Bytes{9});
}

TEST(TwoCopies, ACopyStartedWhileAnotherRunsKnowsIt) {
    TempDir user;
    TempDir other;
    startOn(user.path);
    const auto anotherSeenOn = [](const std::string& dir) {
        return exitCodeOf(startInChild([&] {
            startOn(dir);
            return platformAnotherCopyRuns() ? 1 : 0;
        }));
    };
    EXPECT_EQ(anotherSeenOn(user.path), 0) << "alone on the directory";
    EXPECT_FALSE(platformAnotherCopyRuns());  // this process runs on it from now on
    EXPECT_EQ(anotherSeenOn(user.path), 1);
    EXPECT_EQ(anotherSeenOn(other.path), 0) << "another directory is another game's";
}

TEST(TwoCopies, TheSecondCopyShowsOneNoticeAtStart) {
    TempDir user;
    int marked[2];
    int done[2];
    ASSERT_EQ(::pipe(marked), 0);
    ASSERT_EQ(::pipe(done), 0);
    // The first copy runs on the directory until told to end.
    const pid_t first = startInChild([&] {
        ::close(done[1]);  // so that the test's close is the end of the pipe
        startOn(user.path);
        (void)platformAnotherCopyRuns();
        char byte = 1;
        if (::write(marked[1], &byte, 1) != 1) return 3;
        return ::read(done[0], &byte, 1) >= 0 ? 0 : 4;
    });
    char byte = 0;
    ASSERT_EQ(::read(marked[0], &byte, 1), 1);

    bool noticeShown = false;
    Script script;
    script.check([&] {
        const std::string headline =
            "STEINE IST SCHON GE\x99"
            "FFNET";
        const std::string line = "ERGEBNISSE BEIDER BLEIBEN ERHALTEN";
        noticeShown =
            readText(0, headline, -1, 78, 14) == headline && readText(0, line, -1, 92, 31) == line;
    });
    script.click(NoticeSpot);
    script.toMainMenu();
    script.quit();
    const int second = startInChild([&] {
        return runGame({testDataDir(), user.path}, script) == RunEnd::ProgramExited && noticeShown
                   ? 0
                   : 1;
    });
    EXPECT_EQ(exitCodeOf(second), 0);
    ::close(done[1]);
    EXPECT_EQ(exitCodeOf(first), 0);
    ::close(marked[0]);
    ::close(marked[1]);
    ::close(done[0]);

    // Alone on the directory, the game starts without it: the intro's
    // click leads to the names as before.
    const int alone = startInChild([&] {
        Script plain;
        plain.toMainMenu();
        plain.quit();
        return runGame({testDataDir(), user.path}, plain) == RunEnd::ProgramExited ? 0 : 1;
    });
    EXPECT_EQ(exitCodeOf(alone), 0);
}

}  // namespace
