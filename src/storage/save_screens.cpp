#include "storage/save_screens.h"

#include <cstdint>
#include <cstring>

#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "screens/dialogs.h"
#include "storage/save_file.h"
#include "text/font.h"

char ChosenSaveFile[ChosenSaveFileBytes] = {};

constexpr PageId ScreenPage = 0;
constexpr PageId PicturePage = 3;
constexpr PageId FramePage = 5;
constexpr uint8_t LoadQuestion = 5;
constexpr uint8_t SaveQuestion = 6;
constexpr uint32_t SaveScreenPauseMs = 400;

// The two bands of both screens, by pointer row (bounds exclusive); the
// horizontal position does not matter.
static bool onWorkingFileBand(int16_t y) {
    return y > 46 && y < 62;
}
static bool onLevelFileBand(int16_t y) {
    return y > 69 && y < 82;
}

// Every text and number on these screens has a shadow one pixel right and down.
static void drawShadowedText(const char* text, int16_t x, int16_t y, uint8_t colour) {
    drawText(FramePage, text, static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1), 0,
             Transparent);
    drawText(FramePage, text, x, y, colour, Transparent);
}

static void drawShadowedNumber(uint32_t value, int16_t rightX, int16_t y, uint8_t colour) {
    drawNumberRight(FramePage, value, static_cast<int16_t>(rightX + 1), static_cast<int16_t>(y + 1),
                    0, Transparent);
    drawNumberRight(FramePage, value, rightX, y, colour, Transparent);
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
    loadPcxPicture(FramePage, PicturePage, picture, 1);
    applyPalette();
}

// Two players cannot save or load: a notice until a click.
static void refuseForTwoPlayers() {
    openScreen("TAV21.PCX");
    showPage(PicturePage);
    waitForClick();
    closeScreen();
}

static void choose(const char* name) {
    std::strncpy(ChosenSaveFile, name, ChosenSaveFileBytes - 1);
    ChosenSaveFile[ChosenSaveFileBytes - 1] = '\0';
}

void saveGame() {
    if (Game.PlayerCount > 1) {
        refuseForTwoPlayers();
        return;
    }
    const FileName levelFile = levelSaveFileName(Game.CurrentLevel);

    openScreen("TAV19.PCX");
    copyPage(PicturePage, FramePage);
    drawShadowedText("SPIEL SPEICHERN ARBEITSFILE", 40, 50, 31);
    drawShadowedText("SPIEL SPEICHERN (AKTUELLER LEVEL)", 40, 70, 31);
    drawShadowedNumber(Game.CurrentLevel, 270, 70, 12);
    drawShadowedText("ARBEITSFILE WIRD IMMER UEBERSCHRIEBEN", 20, 100, 42);
    drawShadowedText("LEVELUNABHAENGIG !!!", 20, 110, 42);
    drawShadowedText("ABBRUCH RECHTE MAUSTASTE", 30, 170, 8);
    showPage(FramePage);
    platformDelay(SaveScreenPauseMs);

    const char* chosen = nullptr;
    while (chosen == nullptr) {
        showPointer();
        if (waitForClick() == RightButton) {
            closeScreen();
            return;
        }
        if (onWorkingFileBand(PointerY))
            chosen = WorkingSaveFileName;
        else if (onLevelFileBand(PointerY))
            chosen = levelFile.text;
    }

    choose(chosen);
    if (confirmDialog(SaveQuestion) == 1) {
        // A file that cannot be written is skipped without a message; the
        // write replaces the file whole or not at all.
        writeSaveFile(ChosenSaveFile);
    }
    closeScreen();
}

// Draws one offered file: its band text and the level stored in its first
// byte (no number when that byte cannot be read).
static void drawOfferedFile(const char* text, const char* name, int16_t y) {
    drawShadowedText(text, 40, y, 31);
    const int16_t level = readSaveFileLevel(name);
    if (level >= 0) drawShadowedNumber(static_cast<uint32_t>(level), 270, y, 12);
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
        copyPage(PicturePage, FramePage);
        drawShadowedText("ABBRUCH RECHTE MAUSTASTE", 30, 170, 8);
        if (workingExists) {
            drawOfferedFile("SPIEL LADEN ALLGEMEINES FILE LEVEL ", WorkingSaveFileName, 50);
        }
        if (levelExists) drawOfferedFile("SPIEL LADEN (AKTUELLER LEVEL)", levelFile.text, 70);
        if (!workingExists && !levelExists) {
            drawText(FramePage, "KEIN SPIELSTAND VORHANDEN !!!", -1, 51, 0, Transparent);
            drawText(FramePage, "KEIN SPIELSTAND VORHANDEN !!!", -1, 50, 31, Transparent);
            showPage(FramePage);
            waitForClick();
            closeScreen();
            return;
        }
        showPage(FramePage);
        showPointer();
        waitForClick();

        // A click on the band of a missing file draws the screen again; a
        // click off both bands waits for the next one.
        for (;;) {
            if (MouseButtons == RightButton) {
                closeScreen();
                return;
            }
            if (onWorkingFileBand(PointerY)) {
                if (workingExists) chosen = WorkingSaveFileName;
                break;
            }
            if (onLevelFileBand(PointerY)) {
                if (levelExists) chosen = levelFile.text;
                break;
            }
            waitForClick();
        }
    }

    choose(chosen);
    if (confirmDialog(LoadQuestion) == 1) {
        // A file that cannot be read, or holds values the game cannot
        // play, leaves the game as it was and GameLoadedFlag at 0.
        readSaveFile(ChosenSaveFile);
    }
    closeScreen();
}
