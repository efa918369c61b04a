// Booking the end of an attempt: the player's bests, the level's table and
// the result screen.
#include "game/results.h"

#include "rules/game_state.h"
#include "screens/notices.h"
#include "screens/results_screen.h"
#include "storage/level_file.h"

void recordResult(bool levelCleared) {
    const uint8_t p = Game.CurrentPlayer;
    if (Game.PlayerScore[p] > Game.BestScore[p]) Game.BestScore[p] = Game.PlayerScore[p];
    if (Game.StonesLeft[p] < Game.FewestStonesLeft[p]) {
        Game.FewestStonesLeft[p] = Game.StonesLeft[p];
    }
    const bool kept = enterHighScore();
    // A cleared level always shows its result; any other only when it
    // entered the table.
    if (levelCleared || Game.HighScoreChanged == 1) showResultScreen(levelCleared);
    if (!kept) tellNotKept(KeptFile::HighScores, levelFileName(Game.CurrentLevel).text);
}
