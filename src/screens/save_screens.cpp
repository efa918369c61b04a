#include "screens/save_screens.h"

#include <cstdint>
#include <cstdio>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "input/waits.h"
#include "rules/game_state.h"
#include "screens/dialogs.h"
#include "screens/layout.h"
#include "screens/texts.h"
#include "storage/save_file.h"
#include "text/font.h"

constexpr uint32_t SaveScreenPauseMs = 400;
// A file line that shows no level number.
constexpr uint32_t NoLevelShown = UINT32_MAX;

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

// The page is cleared while the palette is faded out, so bringing the colours back cannot flash
// the old picture.
void closeFileScreen() {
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
    // The new colours go onto an empty screen; the picture itself stays unseen until the caller
    // shows a page.
    applyPalette();
}

FileName namedFile(const char* name) {
    // A name too long for the field is cut and still terminated.
    FileName file{};
    std::snprintf(file.text, sizeof file.text, "%s", name);
    return file;
}

void showTwoPlayersCannotSave() {
    openScreen("TAV21.PCX");
    showPage(PicturePage);
    waitForAnyClick();
    closeFileScreen();
}

// While the confirmation box is up the screen keeps its picture and the
// level numbers, which lie right of the box: the box would cut the file
// lines and the notes across.
static void showLevelsOnly(const uint32_t* levels) {
    hidePointer();
    copyPage(PicturePage, ComposePage);
    for (int choice = 0; choice < 2; ++choice) {
        if (levels[choice] == NoLevelShown) continue;
        const TextField& field = FileChoiceLevels[choice];
        drawShadowedNumberRight(ComposePage, levels[choice], field.x, field.y, 12, field.shadow);
    }
    showPage(ComposePage);
}

FileName chooseFileToSave() {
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
        const FocusScope focus{FileFocus};
        if (waitForClick() == RightButton) return FileName{};
        if (onWorkingFileBand())
            chosen = WorkingSaveFileName;
        else if (onLevelFileBand())
            chosen = levelFile.text;
    }

    const uint32_t levels[2] = {NoLevelShown, Game.CurrentLevel};
    showLevelsOnly(levels);
    return confirm(Question::SaveGame, chosen) ? namedFile(chosen) : FileName{};
}

// The level an offered file's line shows: the one stored in it.
static uint32_t shownLevel(const OfferedSave& offered) {
    return offered.exists && offered.level >= 0 ? static_cast<uint32_t>(offered.level)
                                                : NoLevelShown;
}

// Draws offered file 0 or 1: its band text and the level stored in it.
static void drawOfferedFile(int choice, const OfferedSave& offered) {
    drawShadowedInField(gameTexts().loadChoices[choice], FileChoices[choice], 31);
    const TextField& levelField = FileChoiceLevels[choice];
    if (shownLevel(offered) != NoLevelShown) {
        drawShadowedNumberRight(ComposePage, shownLevel(offered), levelField.x, levelField.y, 12,
                                levelField.shadow);
    }
}

FileName chooseFileToLoad(const OfferedSave& working, const OfferedSave& levelSave) {
    openScreen("TAV20.PCX");
    const FileName levelFile = levelSaveFileName(Game.CurrentLevel);

    const char* chosen = nullptr;
    while (chosen == nullptr) {
        hidePointer();
        copyPage(PicturePage, ComposePage);
        drawShadowedInField(gameTexts().fileWayOut, FileWayOut, 8);
        if (working.exists) drawOfferedFile(0, working);
        if (levelSave.exists) drawOfferedFile(1, levelSave);
        if (!working.exists && !levelSave.exists) {
            drawShadowedText(ComposePage, gameTexts().nothingSaved, Centred, NoSavedGame.y, 31,
                             NoSavedGame.shadow);
            showPage(ComposePage);
            waitForAnyClick();
            return FileName{};
        }
        showPage(ComposePage);
        showPointer();
        const FocusScope focus{FileFocus};
        waitForClick();

        // A click on the band of a missing file draws the screen again; a
        // click off both bands waits for the next one.
        for (;;) {
            if (MouseButtons == RightButton) return FileName{};
            if (onWorkingFileBand()) {
                if (working.exists) chosen = WorkingSaveFileName;
                break;
            }
            if (onLevelFileBand()) {
                if (levelSave.exists) chosen = levelFile.text;
                break;
            }
            waitForClick();
        }
    }

    const uint32_t levels[2] = {shownLevel(working), shownLevel(levelSave)};
    showLevelsOnly(levels);
    return confirm(Question::LoadGame, chosen) ? namedFile(chosen) : FileName{};
}
