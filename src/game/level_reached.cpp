/*
 * Has the progress file written and reports a failed write as the game's own.
 */
#include "game/level_reached.h"

#include "screens/notices.h"
#include "storage/progress_file.h"

void keepLevelReached(bool boxAllowed) {
    if (!keepProgress()) {
        tellNotKept(KeptFile::Progress, ProgressFileName, WriteCause::ByTheGame, boxAllowed);
    }
}
