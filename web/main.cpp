// The game's entry point in the browser: the page's backend around the
// game, and another game when the player asks for one after the closing
// line. The game writes the progress as it changes, so a closed tab, which
// runs no quit path, keeps it.
#include <string>
#include <vector>

#include "game/data_check.h"
#include "game/program.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

namespace {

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
        try {
            runProgram();
        } catch (const ProgramExit&) {
            // The orderly end of the program unwinds to here.
        }
        steine_page_wait_for_play_again();
    }
}
