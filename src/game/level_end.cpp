#include "game/level_end.h"

#include "game/results.h"
#include "game/turn_change.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/placement.h"
#include "screens/play_boxes.h"
#include "screens/turn_change_screen.h"
#include "storage/level_file.h"

constexpr uint32_t ClearedLevelBonus = 1000;

LevelEndNext playerBlocked() {
    const uint8_t p = Game.CurrentPlayer;
    Game.PlayerDone[p] = 1;
    platformPlaySound(Sound::Blocked);
    showBlockedFrame();
    showBlockedBox();
    recordResult(false);

    if (Game.PlayerCount != 2) return LevelEndNext::MainMenu;
    if (Game.PlayerDone[1] == 1 && Game.PlayerDone[2] == 1) {
        showTwoPlayerSummary();
        return LevelEndNext::MainMenu;
    }
    changeTurn(Game.PlayerDone[1] == 1 ? 2 : 1, true);
    return LevelEndNext::ResumePlay;
}

LevelEndNext pouchEmptied() {
    const uint8_t p = Game.CurrentPlayer;
    Game.PlayerScore[p] = addToScore(Game.PlayerScore[p], ClearedLevelBonus);
    Game.PlayerDone[p] = 1;
    platformPlaySound(Sound::Cleared);

    recordResult(true);

    if (Game.PlayerDone[1] == 1 && Game.PlayerDone[2] == 1) return advanceLevel();
    changeTurn(Game.PlayerDone[1] == 1 ? 2 : 1, true);
    return LevelEndNext::ResumePlay;
}

LevelEndNext advanceLevel() {
    Game.CurrentLevel += 1;
    if (Game.CurrentLevel > LastLevel) return LevelEndNext::EndProgram;
    // A file that cannot be read keeps the record of the level before;
    // the main menu's set-up reads it once more.
    (void)loadLevelRecord(Game.CurrentLevel);
    // Only the player who had the turn starts the new level's best afresh.
    Game.BestScore[Game.CurrentPlayer] = 0;
    return LevelEndNext::MainMenu;
}
