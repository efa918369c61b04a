#include "game/level_info_menu.h"

#include "game/level_reached.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/level_info_menu_screen.h"
#include "screens/notices.h"
#include "screens/save_screens.h"
#include "storage/level_file.h"
#include "storage/save_file.h"

static void saveGame() {
    if (Game.PlayerCount > 1) {
        showTwoPlayersCannotSave();
        return;
    }
    const FileName chosen = chooseFileToSave();
    // The write replaces the file whole or not at all; the player hears
    // when it was not made.
    if (chosen.text[0] != '\0') {
        if (writeSaveFile(chosen.text)) {
            tellSaved(chosen.text);
        } else {
            tellNotKept(KeptFile::SavedGame, chosen.text, WriteCause::ByThePlayer);
        }
    }
    closeFileScreen();
}

static OfferedSave offered(const char* name) {
    OfferedSave file;
    file.exists = platformFileExists(name);
    if (file.exists) file.level = readSaveFileLevel(name);
    return file;
}

static void loadGame() {
    if (Game.PlayerCount > 1) {
        showTwoPlayersCannotSave();
        return;
    }
    Game.GameLoadedFlag = 0;
    const FileName levelFile = levelSaveFileName(Game.CurrentLevel);
    const FileName chosen = chooseFileToLoad(offered(WorkingSaveFileName), offered(levelFile.text));
    // A file that cannot be read, or holds a game that cannot be played on,
    // leaves the game as it was and GameLoadedFlag at 0; the player sees
    // why. A game loaded from another level has changed the level reached.
    if (chosen.text[0] != '\0') {
        SaveRefusal why = SaveRefusal::None;
        if (readSaveFile(chosen.text, &why)) {
            keepLevelReached();
        } else {
            tellSaveRefused(chosen.text, why);
        }
    }
    closeFileScreen();
}

void runLevelInfo() {
    for (;;) {
        switch (askLevelInfo()) {
            case LevelInfoChoice::Back:
                return;
            case LevelInfoChoice::Save:
                saveGame();
                break;
            case LevelInfoChoice::Load:
                loadGame();
                break;
            case LevelInfoChoice::ClearTable:
                if (!resetHighScores()) {
                    tellNotKept(KeptFile::HighScores, levelFileName(Game.CurrentLevel).text,
                                WriteCause::ByThePlayer);
                }
                break;
            case LevelInfoChoice::Redraw:
                break;
        }
    }
}
