// Booking the end of an attempt: the player's bests, the level's table and
// the result screen.
#include "game/results.h"

#include "rules/game_state.h"
#include "rules/level_record.h"
#include "screens/notices.h"
#include "screens/results_screen.h"
#include "storage/level_file.h"

// A practice result is shown where a result of the same score would be
// (the level cleared, or the score good enough for the table), with the
// notice that it is not entered; it changes neither the table nor the
// player's bests.
static void showPracticeResult(bool levelCleared) {
    LevelRecord table = CurrentRecord;
    table.score[IntakeSlot] = Game.PlayerScore[Game.CurrentPlayer];
    const bool wouldEnter = orderHighScores(table);
    Game.HighScoreChanged = 0;
    if (levelCleared || wouldEnter) showResultScreen(levelCleared);
}

void recordResult(bool levelCleared) {
    if (Game.PracticeGame == 1) {
        showPracticeResult(levelCleared);
        return;
    }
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
