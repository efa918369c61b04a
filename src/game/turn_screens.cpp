// The two-player screens: the announcement of a change of turn and the
// summary of a two-player level.
#include <cstdio>

#include "game/announcements.h"
#include "game/name_text.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "gfx/transitions.h"
#include "input/mouse.h"
#include "text/font.h"

constexpr PageId ScreenPage = 3;

// Pixel rows for one player's block; the columns are the same for both players and stand in the
// drawing calls.
struct PlayerRows {
    int16_t numbersY[3];  // stones on the board, stones left, score
    int16_t doneY;        // "FERTIG oder RAUS", shadow one pixel lower
    int16_t nameY;
};

// Indexed directly by player number, 1 or 2, so entry 0 is only a filler.
static const PlayerRows Rows[3] = {
    {{0, 0, 0}, 0, 0},
    {{103, 115, 128}, 99, 128},
    {{153, 167, 180}, 150, 180},
};

static void drawLevelNumber(uint8_t level) {
    // The shadow goes first, since the later drawing covers the earlier.
    drawNumberRight(ScreenPage, level, 81, 81, 0, Transparent);
    drawNumberRight(ScreenPage, level, 80, 80, 10, Transparent);
}

// Draws both players' blocks onto page 3, over the picture already loaded there. The figures come
// from the per-player fields of Game, so it does not matter whose board is in play.
static void drawPlayerFigures(bool withDoneMarks) {
    for (int player = 1; player <= 2; ++player) {
        const PlayerRows& rows = Rows[player];
        // Stones on the board are not stored for this screen but derived: whatever is no longer
        // left of PouchSize.
        drawNumberRight(ScreenPage, static_cast<uint32_t>(PouchSize - Game.StonesLeft[player]), 306,
                        rows.numbersY[0], 31, Transparent);
        drawNumberRight(ScreenPage, Game.StonesLeft[player], 306, rows.numbersY[1], 31,
                        Transparent);
        drawNumberRight(ScreenPage, Game.PlayerScore[player], 306, rows.numbersY[2], 31,
                        Transparent);
        if (withDoneMarks && Game.PlayerDone[player] == 1) {
            // For player 2 the shadow lands at (48, 151) and the text at (47, 150).
            drawText(ScreenPage, "FERTIG oder RAUS", 48, static_cast<int16_t>(rows.doneY + 1), 0,
                     Transparent);
            drawText(ScreenPage, "FERTIG oder RAUS", 47, rows.doneY, 8, Transparent);
        }
        const NameText name = nameText(Game.PlayerName[player], PlayerNameBytes);
        drawText(ScreenPage, name.text, 71, static_cast<int16_t>(rows.nameY + 1), 0, Transparent);
        drawText(ScreenPage, name.text, 70, rows.nameY, 31, Transparent);
    }
}

// Ends with the right button alone anywhere, or any click on the spot in
// the top right corner.
static void waitForLeaveClick() {
    for (;;) {
        // The pointer is visible only while waiting, so it is hidden again on both ways out and
        // nothing drawn later meets it.
        showPointer();
        waitForClick();
        hidePointer();
        if (MouseButtons == RightButton) return;
        // Both limits are inclusive: a spot of 14 x 20 pixels.
        if (PointerX >= 298 && PointerX <= 311 && PointerY >= 6 && PointerY <= 25) return;
    }
}

// Expects Game.CurrentPlayer to be the incoming player already, as changeTurn sets it before the
// call; the name in the line is taken from it. Everything is drawn on page 3 and appears only with
// the wipe.
void showTurnChange() {
    hidePointer();
    loadPcxPicture(5, ScreenPage, "TAV17.PCX", 1);
    drawLevelNumber(Game.CurrentLevel);
    drawPlayerFigures(true);

    // The fixed words take 19 characters and the end mark one, so a name of up to 28 fits;
    // snprintf would cut a longer one.
    char line[48];
    const NameText name = nameText(Game.PlayerName[Game.CurrentPlayer], PlayerNameBytes);
    std::snprintf(line, sizeof line, "NUN IST %s AM ZUG !!!", name.text);
    drawText(ScreenPage, line, 101, 81, 0, Transparent);
    drawText(ScreenPage, line, 100, 80, 31, Transparent);

    wipeFromCentre(ScreenPage);
    waitForLeaveClick();
}

// Built like the turn change, but with Game.StartLevel as the level number and without the marks
// for finished players.
void showTwoPlayerSummary() {
    hidePointer();
    loadPcxPicture(5, ScreenPage, "TAV18.PCX", 1);
    drawLevelNumber(Game.StartLevel);
    drawPlayerFigures(false);
    wipeFromEdges(ScreenPage);
    waitForLeaveClick();
}
