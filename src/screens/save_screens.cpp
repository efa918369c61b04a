#include "screens/save_screens.h"

#include <cstdint>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/dialogs.h"
#include "screens/layout.h"
#include "screens/notices.h"
#include "screens/texts.h"
#include "storage/save_file.h"
#include "text/font.h"

constexpr uint32_t SaveScreenPauseMs = 400;

static void drawShadowedInField(const char* text, const TextField& field, uint8_t colour) {
    drawShadowedText(ComposePage, text, field.x, field.y, colour, field.shadow);
}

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

    const GameTexts& texts = gameTexts();
    openScreen("TAV19.PCX");
    copyPage(PicturePage, ComposePage);
    drawShadowedInField(texts.saveChoices[0], FileChoices[0], 31);
    drawShadowedInField(texts.saveChoices[1], FileChoices[1], 31);
    drawShadowedNumberRight(ComposePage, Game.CurrentLevel, FileChoiceLevels[1].x,
                            FileChoiceLevels[1].y, 12, FileChoiceLevels[1].shadow);
    drawShadowedInField(texts.saveNotes[0], SaveNotes[0], 42);
    drawShadowedInField(texts.saveNotes[1], SaveNotes[1], 42);
    drawShadowedInField(texts.fileWayOut, FileWayOut, 8);
    showPage(ComposePage);
    pauseFor(SaveScreenPauseMs);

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

    // The write replaces the file whole or not at all; the player hears
    // when it was not made.
    if (confirm(Question::SaveGame, chosen) && !writeSaveFile(chosen)) {
        tellNotKept(KeptFile::SavedGame, chosen, WriteCause::ByThePlayer);
    }
    closeScreen();
}

// Draws offered file 0 or 1: its band text and the level stored in its
// first byte (no number when that byte cannot be read).
static void drawOfferedFile(int choice, const char* name) {
    drawShadowedInField(gameTexts().loadChoices[choice], FileChoices[choice], 31);
    const int16_t level = readSaveFileLevel(name);
    const TextField& levelField = FileChoiceLevels[choice];
    if (level >= 0) {
        drawShadowedNumberRight(ComposePage, static_cast<uint32_t>(level), levelField.x,
                                levelField.y, 12, levelField.shadow);
    }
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
        drawShadowedInField(gameTexts().fileWayOut, FileWayOut, 8);
        if (workingExists) drawOfferedFile(0, WorkingSaveFileName);
        if (levelExists) drawOfferedFile(1, levelFile.text);
        if (!workingExists && !levelExists) {
            drawShadowedText(ComposePage, gameTexts().nothingSaved, Centred, NoSavedGame.y, 31,
                             NoSavedGame.shadow);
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
