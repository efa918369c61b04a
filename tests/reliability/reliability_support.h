// Shared by the reliability tests: work in a child process, whole sessions
// of the game that play a few stones, and the level a session starts at.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "storage/level_file.h"
#include "support/game_script.h"

// Runs `body` in a forked child process and returns its exit code, or 128 +
// the signal that ended it. The child never returns into the test program.
int runInChild(const std::function<int()>& body);
// The same in two steps, for children that run side by side: the child's
// pid (-1 when it could not be started), and later its exit code as above.
pid_t startInChild(const std::function<int()>& body);
int exitCodeOf(pid_t pid);

// What a session does in play: the cells (index column * 8 + row) on which
// the stones 6, 7, ... of the deal are laid, each on its first legal cell,
// so that the stone in hand afterwards still fits somewhere; or, when the
// first stone fits nowhere on the opening board, nothing but the blocked end.
struct SessionPlan {
    bool blockedAtOnce = false;
    std::vector<int> cells;
};
SessionPlan planSession(const LevelRecord& record, int stones);

// A whole session: the intro, the names, play of the current level as
// planned, back to the main menu (through the in-game menu, or past the
// blocked box), and the confirmed quit.
Script sessionScript(const SessionPlan& plan);

// The record of `level` as the level file in `dataDir` or `userDir` holds
// it (the user's copy first); false when neither holds a whole one.
bool readLevelRecordFrom(const std::string& dataDir, const std::string& userDir, uint8_t level,
                         LevelRecord& record);
