// The progress file: one byte, the level to continue at.
#include "storage/progress_file.h"

#include <gtest/gtest.h>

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

}  // namespace
