// The game's entry point in the browser: the page's backend around the
// game, the progress kept as it changes (closing a tab runs no quit path),
// and another game when the player asks for one after the closing line.
#include <string>
#include <vector>

#include "game/data_check.h"
#include "game/program.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "rules/game_state.h"
#include "storage/progress_file.h"

namespace {

// The level the progress file holds; unknown until the game's first wait,
// which comes after the game has read the file.
bool LevelKnown = false;
uint8_t KeptLevel = 0;

// Writes the progress file when the level changed since it was last
// written: what the program writes when the window closes, written
// already, since a closed tab ends the page without a word.
void keepProgress() {
    if (!LevelKnown) {
        LevelKnown = true;
        KeptLevel = Game.CurrentLevel;
        return;
    }
    if (Game.CurrentLevel == KeptLevel) return;
    KeptLevel = Game.CurrentLevel;
    if (!saveProgress()) platformReportProblem("the level reached could not be kept");
}

void showDamagedData(const std::vector<std::string>& files) {
    platformSetVideoMode(VideoModeText);
    platformPrintText("The game data is not whole:");
    for (const std::string& file : files) platformPrintText(file.c_str());
}

}  // namespace

int main() {
    startWebBackend();
    // The site's sound files are not part of its data package, which the
    // first visit loads whole: the page fetches each as it is first asked
    // for (the single-file build carries them in its data).
    const std::vector<std::string> damaged = damagedGameData(false);
    if (!damaged.empty()) {
        showDamagedData(damaged);
        return 1;
    }
    for (;;) {
        LevelKnown = false;
        webOnIdle(keepProgress);
        try {
            runProgram();
        } catch (const ProgramExit&) {
            // The orderly end of the program unwinds to here.
        }
        steine_page_wait_for_play_again();
    }
}
