#include "storage/progress_file.h"

#include <cstdint>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "storage/file_update.h"

namespace {

// The level the file held when this run last read or wrote it; 0 when it
// held none.
uint8_t KeptLevel = 0;

// The player's file is there but cannot be read: it is never replaced by
// what this run knows less well.
bool KeptUnread = false;

}  // namespace

void loadProgress() {
    KeptLevel = 0;
    KeptUnread = false;
    uint8_t level = 0;
    const long length = platformReadFile(ProgressFileName, 0, &level, 1);
    if (length < 0) {
        if (platformFileExists(ProgressFileName)) {
            KeptUnread = true;
            platformReportProblem(
                "STINFO.DAT cannot be read; it is kept, and the level reached in this run is "
                "not written into it");
        }
        return;
    }
    // The game writes levels 1..200, and 201 once the last one is cleared;
    // an empty file or another level is damaged, and is set aside.
    if (length == 0 || level < 1 || level > LastLevel + 1) {
        platformSetAsideDamaged(ProgressFileName);
    }
    if (length < 1) return;
    KeptLevel = level;
    Game.CurrentLevel = (level >= 1 && level <= LastLevel) ? level : 1;
}

bool saveProgress() {
    const FileUpdate update;
    if (!platformWriteFile(ProgressFileName, &Game.CurrentLevel, 1)) return false;
    KeptLevel = Game.CurrentLevel;
    KeptUnread = false;
    return true;
}

bool keepProgress() {
    if (KeptUnread || Game.CurrentLevel == KeptLevel) return true;
    return saveProgress();
}
