#include "game/level_end.h"

#include "game/announcements.h"
#include "game/play.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "rules/placement.h"
#include "storage/level_file.h"
#include "text/font.h"

constexpr uint32_t ClearedLevelBonus = 1000;

LevelEndNext playerBlocked() {
    const uint8_t p = Game.CurrentPlayer;
    copyPage(1, 5);
    showScorePanel();
    drawNumber(5, static_cast<uint32_t>(PouchSize - Game.PouchPosition), 305, 10, 12, Transparent);
    drawNumber(5, p, 308, 108, 12, Transparent);
    Game.PlayerDone[p] = 1;
    showPage(5);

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
    const uint32_t before = Game.PlayerScore[p];
    Game.PlayerScore[p] = before + ClearedLevelBonus;
    if (Game.PlayerScore[p] < before) Game.PlayerScore[p] = ScoreTop;
    Game.PlayerDone[p] = 1;

    recordResult(true);

    if (Game.PlayerDone[1] == 1 && Game.PlayerDone[2] == 1) return advanceLevel();
    changeTurn(Game.PlayerDone[1] == 1 ? 2 : 1, true);
    return LevelEndNext::ResumePlay;
}

LevelEndNext advanceLevel() {
    Game.CurrentLevel += 1;
    if (Game.CurrentLevel > LastLevel) return LevelEndNext::EndProgram;
    loadLevelRecord(Game.CurrentLevel);
    // Only the player who had the turn starts the new level's best afresh.
    Game.BestScore[Game.CurrentPlayer] = 0;
    return LevelEndNext::MainMenu;
}
