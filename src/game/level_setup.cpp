#include "game/level_setup.h"

#include "rules/game_state.h"
#include "rules/level_start.h"
#include "storage/level_file.h"

void prepareLevel() {
    // A level file that cannot be read leaves the record of the level
    // before: the game plays on with it, as it always has.
    (void)loadLevelRecord(Game.CurrentLevel);
    setUpLevel();
}

void prepareRestart() {
    (void)loadLevelRecord(Game.CurrentLevel);  // kept as it was, as above
    restartLevel();
}
