// The stone set and board the player chose are kept in the settings file
// between runs; a value the game has no such choice for keeps the first one.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "desktop/environment.h"
#include "platform/sdl/sdl_settings.h"
#include "support/temp_dir.h"

namespace {

TEST(ChoiceSettings, StoneSetAndBoardAreWrittenAndReadBackWithinTheirRanges) {
    TempDir dir;
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.path.c_str());
    const std::string path = dir.file("steine/steine.cfg");

    WindowSettings settings;
    settings.stoneSet = 4;
    settings.board = 3;
    ASSERT_TRUE(saveSettings(settings));
    const WindowSettings again = loadSettings();
    EXPECT_EQ(again.stoneSet, 4);
    EXPECT_EQ(again.board, 3);

    struct Case {
        const char* lines;
        int stoneSet;
        int board;
    };
    const Case cases[] = {
        {"stone-set = 2\nboard = 2\n", 2, 2},
        {"stone-set = 5\nboard = 4\n", 1, 1},
        {"stone-set = 0\nboard = -1\n", 1, 1},
        {"stone-set = 22\nboard = 2x\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::ofstream(path) << c.lines;
        const WindowSettings read = loadSettings();
        EXPECT_EQ(read.stoneSet, c.stoneSet);
        EXPECT_EQ(read.board, c.board);
    }
}

}  // namespace
