#include "screens/save_screens.h"

#include <cstdint>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/dialogs.h"
#include "screens/layout.h"
#include "storage/save_file.h"
#include "text/font.h"

constexpr uint32_t SaveScreenPauseMs = 400;

// The two bands of both screens (WorkingFileBand, LevelFileBand) span the
// whole width: only the pointer row matters.
static bool onWorkingFileBand() {
    return WorkingFileBand.contains(PointerX, PointerY);
}
static bool onLevelFileBand() {
    return LevelFileBand.contains(PointerX, PointerY);
}

// The screen fades out and is left black in the loaded colours; the pointer
// stays hidden.
static void closeScreen() {
    hidePointer();
    fadeOutPalette();
    fillPage(0, ScreenPage);
    applyPalette();
}

// From a black screen to the screen's picture in its own colours.
static void openScreen(const char* picture) {
    hidePointer();
    fadeOutPalette();
    fillPage(0, ScreenPage);
    loadPcxPicture(ComposePage, PicturePage, picture, 1);
    applyPalette();
}

// Two players cannot save or load: a notice until a click.
static void refuseForTwoPlayers() {
    openScreen("TAV21.PCX");
    showPage(PicturePage);
    waitForClick();
    closeScreen();
}

void saveGame() {
    if (Game.PlayerCount > 1) {
        refuseForTwoPlayers();
        return;
    }
    const FileName levelFile = levelSaveFileName(Game.CurrentLevel);

    openScreen("TAV19.PCX");
    copyPage(PicturePage, ComposePage);
    drawShadowedText(ComposePage, "SPIEL SPEICHERN ARBEITSFILE", 40, 50, 31);
    drawShadowedText(ComposePage, "SPIEL SPEICHERN (AKTUELLER LEVEL)", 40, 70, 31);
    drawShadowedNumberRight(ComposePage, Game.CurrentLevel, 270, 70, 12);
    drawShadowedText(ComposePage, "ARBEITSFILE WIRD IMMER UEBERSCHRIEBEN", 20, 100, 42);
    drawShadowedText(ComposePage, "LEVELUNABHAENGIG !!!", 20, 110, 42);
    drawShadowedText(ComposePage, "ABBRUCH RECHTE MAUSTASTE", 30, 170, 8);
    showPage(ComposePage);
    platformDelay(SaveScreenPauseMs);

    const char* chosen = nullptr;
    while (chosen == nullptr) {
        showPointer();
        if (waitForClick() == RightButton) {
            closeScreen();
            return;
        }
        if (onWorkingFileBand())
            chosen = WorkingSaveFileName;
        else if (onLevelFileBand())
            chosen = levelFile.text;
    }

    if (confirm(Question::SaveGame, chosen)) {
        // A file that cannot be written is skipped without a message; the
        // write replaces the file whole or not at all.
        (void)writeSaveFile(chosen);
    }
    closeScreen();
}

// Draws one offered file: its band text and the level stored in its first
// byte (no number when that byte cannot be read).
static void drawOfferedFile(const char* text, const char* name, int16_t y) {
    drawShadowedText(ComposePage, text, 40, y, 31);
    const int16_t level = readSaveFileLevel(name);
    if (level >= 0) drawShadowedNumberRight(ComposePage, static_cast<uint32_t>(level), 270, y, 12);
}

void loadGame() {
    if (Game.PlayerCount > 1) {
        refuseForTwoPlayers();
        return;
    }
    Game.GameLoadedFlag = 0;
    openScreen("TAV20.PCX");

    const FileName levelFile = levelSaveFileName(Game.CurrentLevel);
    const bool workingExists = platformFileExists(WorkingSaveFileName);
    const bool levelExists = platformFileExists(levelFile.text);

    const char* chosen = nullptr;
    while (chosen == nullptr) {
        hidePointer();
        copyPage(PicturePage, ComposePage);
        drawShadowedText(ComposePage, "ABBRUCH RECHTE MAUSTASTE", 30, 170, 8);
        if (workingExists) {
            drawOfferedFile("SPIEL LADEN ALLGEMEINES FILE LEVEL ", WorkingSaveFileName, 50);
        }
        if (levelExists) drawOfferedFile("SPIEL LADEN (AKTUELLER LEVEL)", levelFile.text, 70);
        if (!workingExists && !levelExists) {
            drawShadowedText(ComposePage, "KEIN SPIELSTAND VORHANDEN !!!", -1, 50, 31, {0, 1});
            showPage(ComposePage);
            waitForClick();
            closeScreen();
            return;
        }
        showPage(ComposePage);
        showPointer();
        waitForClick();

        // A click on the band of a missing file draws the screen again; a
        // click off both bands waits for the next one.
        for (;;) {
            if (MouseButtons == RightButton) {
                closeScreen();
                return;
            }
            if (onWorkingFileBand()) {
                if (workingExists) chosen = WorkingSaveFileName;
                break;
            }
            if (onLevelFileBand()) {
                if (levelExists) chosen = levelFile.text;
                break;
            }
            waitForClick();
        }
    }

    if (confirm(Question::LoadGame, chosen)) {
        // A file that cannot be read, or holds values the game cannot
        // play, leaves the game as it was and GameLoadedFlag at 0.
        (void)readSaveFile(chosen);
    }
    closeScreen();
}
