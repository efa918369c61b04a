#include "game/level_setup.h"

#include <cstdio>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "storage/level_file.h"

void prepareLevel() {
    // A level is played with its own stones or not at all: when its file
    // cannot be read, the record of the level before is not kept under its
    // number (it would be played, and written back, as this level's). The
    // level is laid out empty, and the main menu does not start it.
    if (!loadLevelRecord(Game.CurrentLevel) && CurrentRecordLevel != Game.CurrentLevel) {
        CurrentRecord = LevelRecord{};
        CurrentRecordLevel = 0;
        char note[96];
        std::snprintf(note, sizeof note, "%s is missing or damaged; level %d cannot be played",
                      levelFileName(Game.CurrentLevel).text, Game.CurrentLevel);
        platformReportProblem(note);
    }
    setUpLevel();
}

bool levelPlayable() {
    return CurrentRecordLevel == Game.CurrentLevel;
}

void prepareRestart() {
    // A file that cannot be read now keeps the record read when play began:
    // it is this level's own.
    (void)loadLevelRecord(Game.CurrentLevel);
    restartLevel();
}
