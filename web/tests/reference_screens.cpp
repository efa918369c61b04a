// The screens the browser tests compare the web page with, as the headless
// backend shows them: the same game, the same data, the same clicks and
// keys. Writes them as 320 x 200 PNG files into OUTDIR; with the clearing
// of every level (steine-datagen --solutions) also the result screen of
// level 1 played with it.
//
//   steine_web_reference DATADIR OUTDIR [SOLUTIONS]
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_script.h"
#include "support/temp_dir.h"

namespace {

// Runs the script from the program's start, with the progress file holding
// `level` (none for 0); with `filesKept` false as in a browser whose
// storage is switched off; with `writable` false without a user directory,
// where every write fails; with `playsElsewhere` as in a tab opened beside
// one that plays.
bool takeScreens(const std::string& dataDir, const Script& script, Language language,
                 uint8_t level = 0, bool filesKept = true, bool writable = true,
                 bool playsElsewhere = false) {
    TempDir user;
    if (level != 0) writeBytes(user.file("STINFO.DAT"), {level});
    HeadlessConfig config;
    config.dataDir = dataDir;
    config.userDir = writable ? user.path : std::string();
    config.language = language;
    config.filesKept = filesKept;
    config.playsElsewhere = playsElsewhere;
    config.script = script.actions;
    config.script.push_back(endRun());
    return runHeadless(config, runProgram) == RunEnd::ScriptDone;
}

// The cells of level 1's clearing: the line "1 c,r c,r ..." of the file.
std::vector<Cell> levelOneClearing(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::vector<Cell> cells;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string level;
        words >> level;
        if (level != "1") continue;
        Cell cell{};
        char comma = 0;
        while (words >> cell.column >> comma >> cell.row) cells.push_back(cell);
        break;
    }
    return cells;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: steine_web_reference DATADIR OUTDIR [SOLUTIONS]\n", stderr);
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
    Script english;
    english.introClick()
        .add(screenshot(out + "name-empty-en.png"))
        .names("EVA")
        .add(screenshot(out + "main-menu-en.png"));
    Script later;
    later.toMainMenu("EVA").add(screenshot(out + "main-menu-level-2.png"));
    // The notice at the start when the browser keeps no files, answered.
    Script storageOff;
    storageOff.add(screenshot(out + "storage-off.png")).click(NoticeSpot).toMainMenu("EVA");
    // The notice of a tab opened beside one that plays, answered.
    Script elsewhere;
    elsewhere.add(screenshot(out + "plays-elsewhere.png")).click(NoticeSpot).toMainMenu("EVA");
    // A saved game that could not be written: its notice, whose headline
    // the browser shows whatever the reason.
    Script notSaved;
    notSaved.toMainMenu("EVA").click(MenuStart).openLevelInfo();
    notSaved.click(InfoSave).click(WorkingFileSpot).click(DialogYes);
    notSaved.add(screenshot(out + "game-not-saved.png"));
    if (!takeScreens(data, first, Language::German) ||
        !takeScreens(data, notSaved, Language::German, 0, true, false) ||
        !takeScreens(data, english, Language::English) ||
        !takeScreens(data, later, Language::German, 2) ||
        !takeScreens(data, storageOff, Language::German, 0, false) ||
        !takeScreens(data, elsewhere, Language::German, 0, true, true, true)) {
        std::fputs("steine_web_reference: a headless run did not reach the main menu\n", stderr);
        return 1;
    }
    if (argc == 4) {
        const std::vector<Cell> cells = levelOneClearing(argv[3]);
        Script play;
        play.toMainMenu("EVA").clickAndLook(MenuStart).layAll(cells);
        play.add(screenshot(out + "level-1-cleared.png"));
        if (cells.empty() || !takeScreens(data, play, Language::German)) {
            std::fputs("steine_web_reference: level 1 could not be played\n", stderr);
            return 1;
        }
    }
    return 0;
}
