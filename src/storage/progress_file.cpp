#include "storage/progress_file.h"

#include <cstdint>

#include "platform/platform.h"
#include "rules/game_state.h"

void loadProgress() {
    uint8_t level = 0;
    if (platformReadFile(ProgressFileName, 0, &level, 1) < 1) return;
    Game.CurrentLevel = (level >= 1 && level <= LastLevel) ? level : 1;
}

bool saveProgress() {
    return platformWriteFile(ProgressFileName, &Game.CurrentLevel, 1);
}
