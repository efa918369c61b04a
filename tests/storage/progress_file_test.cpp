// The progress file: one byte, the level to continue at.
#include "storage/progress_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "support/headless_fixture.h"

namespace {

using ProgressFileTest = HeadlessTest;

// A byte from 1 to 200 is taken, and any other byte gives level 1. Without a byte the level stays
// as it was, and bytes after the first are ignored. Cases that start at level 5 tell a fall back
// to 1 from a level left alone.
TEST_F(ProgressFileTest, StoredLevelIsTakenWhenItIsALevel) {
    struct Case {
        std::vector<unsigned char> content;
        uint8_t levelBefore;
        uint8_t expected;
    };
    const Case cases[] = {
        {{17}, 1, 17},     {{200}, 1, 200}, {{1}, 5, 1},
        {{201}, 1, 1},                                   // stored after the last level was cleared
        {{0}, 5, 1},       {{255}, 5, 1},   {{}, 5, 5},  // no byte to read
        {{40, 99}, 1, 40},
    };
    for (const Case& c : cases) {
        writeBytes(user.file("STINFO.DAT"), c.content);
        Game.CurrentLevel = c.levelBefore;
        loadProgress();
        EXPECT_EQ(Game.CurrentLevel, c.expected) << c.content.size() << " bytes";
    }
}

TEST_F(ProgressFileTest, MissingFileLeavesTheLevel) {
    Game.CurrentLevel = 1;
    loadProgress();
    EXPECT_EQ(Game.CurrentLevel, 1);
}

// The three old bytes must be gone, so saving replaces the file's content. 201 is written as it
// stands; it is loading that turns it into 1.
TEST_F(ProgressFileTest, SaveWritesExactlyTheOneByte) {
    writeBytes(user.file("STINFO.DAT"), {7, 7, 7});
    Game.CurrentLevel = 40;
    ASSERT_TRUE(saveProgress());
    EXPECT_EQ(fileBytes("STINFO.DAT"), std::vector<unsigned char>{40});
    Game.CurrentLevel = 201;
    ASSERT_TRUE(saveProgress());
    EXPECT_EQ(fileBytes("STINFO.DAT"), std::vector<unsigned char>{201});
}

TEST_F(ProgressFileTest, AWriteFollowsOnlyAChangeOfTheLevel) {
    writeBytes(user.file("STINFO.DAT"), {7});
    loadProgress();
    ASSERT_EQ(Game.CurrentLevel, 7);
    // Another copy of the game writes its level meanwhile; this one's has
    // not changed, so it leaves the file alone.
    writeBytes(user.file("STINFO.DAT"), {12});
    ASSERT_TRUE(keepProgress());
    EXPECT_EQ(fileBytes("STINFO.DAT"), std::vector<unsigned char>{12});
    Game.CurrentLevel = 8;
    ASSERT_TRUE(keepProgress());
    EXPECT_EQ(fileBytes("STINFO.DAT"), std::vector<unsigned char>{8});
    // Without a file, level 1 is a change too (the original writes it at exit).
    std::remove(user.file("STINFO.DAT").c_str());
    Game.CurrentLevel = 1;
    loadProgress();
    ASSERT_TRUE(keepProgress());
    EXPECT_EQ(fileBytes("STINFO.DAT"), std::vector<unsigned char>{1});
}

TEST_F(ProgressFileTest, AFileThatCannotBeReadIsKeptAndNeverOverwritten) {
    // Unreadable for the player: mode 000, or (where the tests run as root,
    // whom modes do not stop) root's file of mode 600 read by another user.
    writeBytes(user.file("STINFO.DAT"), {9});
    ::chmod(user.path.c_str(), 0755);
    ::chmod(user.file("STINFO.DAT").c_str(), ::geteuid() == 0 ? 0600 : 0000);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(77);
        Game.CurrentLevel = 1;
        loadProgress();
        if (Game.CurrentLevel != 1) ::_exit(1);
        Game.CurrentLevel = 5;
        ::_exit(keepProgress() ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(user.file("STINFO.DAT").c_str(), 0644);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot take another user's part here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fileBytes("STINFO.DAT"), std::vector<unsigned char>{9});
}

}  // namespace
