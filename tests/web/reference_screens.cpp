// The screens the browser tests compare the web page with, as the headless
// backend shows them: the same game, the same data, the same clicks and
// keys. Writes them as 320 x 200 PNG files into OUTDIR.
//
//   steine_web_reference DATADIR OUTDIR
#include <cstdio>
#include <string>

#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

bool takeScreens(const std::string& dataDir, const Script& script) {
    TempDir user;
    Script run = script;
    run.add(endRun());
    return runGame({dataDir, user.path}, run) == RunEnd::ScriptDone;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: steine_web_reference DATADIR OUTDIR\n", stderr);
        return 2;
    }
    const std::string data = argv[1];
    const std::string out = std::string(argv[2]) + "/";
    Script first;
    first.introClick()
        .add(screenshot(out + "name-empty.png"))
        .keys("EVA")
        .add(screenshot(out + "name-typed.png"))
        .keys("\r")
        .keys("\r")
        .add(screenshot(out + "main-menu.png"));
    if (!takeScreens(data, first)) {
        std::fputs("steine_web_reference: the headless run did not reach the main menu\n", stderr);
        return 1;
    }
    return 0;
}
