#include "storage/progress_file.h"

#include <cstdint>

#include "platform/platform.h"
#include "rules/game_state.h"

void loadProgress() {
    uint8_t level = 0;
    const long length = platformReadFile(ProgressFileName, 0, &level, 1);
    // The game writes levels 1..200, and 201 once the last one is cleared;
    // an empty file or another level is damaged, and is set aside.
    if (length == 0 || (length > 0 && (level < 1 || level > LastLevel + 1))) {
        platformSetAsideDamaged(ProgressFileName);
    }
    if (length < 1) return;
    Game.CurrentLevel = (level >= 1 && level <= LastLevel) ? level : 1;
}

bool saveProgress() {
    return platformWriteFile(ProgressFileName, &Game.CurrentLevel, 1);
}
