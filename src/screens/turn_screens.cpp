/*
 * Draws the turn announcement and the two-player summary. Each is composed in PicturePage while
 * the pointer is hidden, wiped in once finished, and then holds the game until the player leaves
 * it. Both share the level number and the player figures, read from Game.
 */
#include "screens/turn_screens.h"

#include <cstdio>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "gfx/transitions.h"
#include "input/mouse.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "screens/name_text.h"
#include "text/font.h"

struct PlayerRows {
    int16_t numbersY[3];  // stones on the board, stones left, score
    int16_t doneY;        // "FERTIG oder RAUS", shadow one pixel lower
    int16_t nameY;
};

// Players count from 1, so row 0 is only a filler that lets the player number be the index.
static const PlayerRows Rows[3] = {
    {{0, 0, 0}, 0, 0},
    {{103, 115, 128}, 99, 128},
    {{153, 167, 180}, 150, 180},
};

static void drawLevelNumber(uint8_t level) {
    drawShadowedNumberRight(PicturePage, level, 80, 80, 10);
}

static void drawPlayerFigures(bool withDoneMarks) {
    for (int player = 1; player <= 2; ++player) {
        const PlayerRows& rows = Rows[player];
        // Stones laid are what is missing from the pouch: of 72 stones with 50 left, 22 are shown.
        drawNumberRight(PicturePage, static_cast<uint32_t>(PouchSize - Game.StonesLeft[player]),
                        306, rows.numbersY[0], 31, Transparent);
        drawNumberRight(PicturePage, Game.StonesLeft[player], 306, rows.numbersY[1], 31,
                        Transparent);
        drawNumberRight(PicturePage, Game.PlayerScore[player], 306, rows.numbersY[2], 31,
                        Transparent);
        if (withDoneMarks && Game.PlayerDone[player] == 1) {
            drawShadowedText(PicturePage, "FERTIG oder RAUS", 47, rows.doneY, 8);
        }
        const NameText name = nameText(Game.PlayerName[player], PlayerNameBytes);
        drawShadowedText(PicturePage, name.text, 70, rows.nameY, 31);
    }
}

// Ends with the right button alone anywhere, or any click on the spot in
// the top right corner.
static void waitForLeaveClick() {
    for (;;) {
        showPointer();
        waitForClick();
        hidePointer();
        // With both buttons down this test fails, and only the spot in the corner ends the wait.
        if (MouseButtons == RightButton) return;
        if (TurnLeaveZone.contains(PointerX, PointerY)) return;
    }
}

void showTurnChange() {
    hidePointer();
    loadPcxPicture(ComposePage, PicturePage, "TAV17.PCX", 1);
    drawLevelNumber(Game.CurrentLevel);
    drawPlayerFigures(true);

    // The fixed words take 19 characters and the final zero one, which leaves 28 for the name;
    // snprintf cuts a longer line instead of writing past the end.
    char line[48];
    const NameText name = nameText(Game.PlayerName[Game.CurrentPlayer], PlayerNameBytes);
    std::snprintf(line, sizeof line, "NUN IST %s AM ZUG !!!", name.text);
    drawShadowedText(PicturePage, line, 100, 80, 31);

    wipeFromCentre(PicturePage);
    waitForLeaveClick();
}

void showTwoPlayerSummary() {
    hidePointer();
    loadPcxPicture(ComposePage, PicturePage, "TAV18.PCX", 1);
    drawLevelNumber(Game.StartLevel);
    drawPlayerFigures(false);
    wipeFromEdges(PicturePage);
    waitForLeaveClick();
}
