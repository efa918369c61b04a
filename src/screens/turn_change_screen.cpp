#include "screens/turn_change_screen.h"

#include <string>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "gfx/transitions.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "screens/name_text.h"
#include "screens/texts.h"
#include "text/font.h"

constexpr uint8_t WinnerColour = 14;

// Fills the inside of the second player's panel row by row with the colour
// most of that row has, which is the panel's own ground: its labels go.
static void emptySecondPanel() {
    uint8_t* page = surfaceOf(PicturePage);
    const Zone& inside = TurnSecondPanelInside;
    for (int y = inside.top; y <= inside.bottom; ++y) {
        uint8_t* row = page + y * SurfaceWidth;
        int counts[256] = {};
        int ground = row[inside.left];
        for (int x = inside.left; x <= inside.right; ++x) {
            if (++counts[row[x]] > counts[ground]) ground = row[x];
        }
        for (int x = inside.left; x <= inside.right; ++x) row[x] = static_cast<uint8_t>(ground);
    }
}

// On the summary after both players are done: who has the higher score, or
// a draw.
static void drawWinner() {
    if (Game.PlayerCount != 2 || Game.PlayerDone[1] != 1 || Game.PlayerDone[2] != 1) return;
    const GameTexts& texts = gameTexts();
    std::string line = texts.drawnGame;
    if (Game.PlayerScore[1] != Game.PlayerScore[2]) {
        const int winner = Game.PlayerScore[1] > Game.PlayerScore[2] ? 1 : 2;
        const NameText name = nameText(Game.PlayerName[winner], PlayerNameBytes);
        line = std::string(texts.winner.before) + name.text + texts.winner.after;
    }
    drawShadowedText(PicturePage, line.c_str(), TurnNextPlayer.x, TurnNextPlayer.y, WinnerColour,
                     TurnNextPlayer.shadow);
}

static void drawLevelNumber(uint8_t level) {
    drawShadowedNumberRight(PicturePage, level, TurnLevel.x, TurnLevel.y, 10, TurnLevel.shadow);
}

// Player 1 and 2 at TurnFigureY[player - 1] (stones on the board, stones
// left, score), TurnDoneMarks and TurnNames; in a one-player game only the
// one player, the second panel left empty.
static void drawPlayerFigures(bool withDoneMarks) {
    const int players = Game.PlayerCount == 2 ? 2 : 1;
    if (players == 1) emptySecondPanel();
    for (int player = 1; player <= players; ++player) {
        const int16_t* figureY = TurnFigureY[player - 1];
        drawNumberRight(PicturePage, static_cast<uint32_t>(PouchSize - Game.StonesLeft[player]),
                        TurnFigure.x, figureY[0], 31, Transparent);
        drawNumberRight(PicturePage, Game.StonesLeft[player], TurnFigure.x, figureY[1], 31,
                        Transparent);
        drawNumberRight(PicturePage, Game.PlayerScore[player], TurnFigure.x, figureY[2], 31,
                        Transparent);
        if (withDoneMarks && Game.PlayerDone[player] == 1) {
            const TextField& mark = TurnDoneMarks[player - 1];
            drawShadowedText(PicturePage, gameTexts().doneMark, mark.x, mark.y, 8, mark.shadow);
        }
        const NameText name = nameText(Game.PlayerName[player], PlayerNameBytes);
        const TextField& nameField = TurnNames[player - 1];
        drawShadowedText(PicturePage, name.text, nameField.x, nameField.y, 31, nameField.shadow);
    }
}

// Ends with the right button alone anywhere, or any click on the spot in
// the top right corner.
static void waitForLeaveClick() {
    const FocusScope focus{TurnScreenFocus};
    for (;;) {
        showPointer();
        waitForClick();
        hidePointer();
        if (MouseButtons == RightButton) return;
        if (TurnLeaveZone.contains(PointerX, PointerY)) return;
    }
}

void showTurnChange() {
    hidePointer();
    loadPcxPicture(ComposePage, PicturePage, "TAV17.PCX", 1);
    drawLevelNumber(Game.CurrentLevel);
    drawPlayerFigures(true);

    const Surround& next = gameTexts().nextPlayer;
    const NameText name = nameText(Game.PlayerName[Game.CurrentPlayer], PlayerNameBytes);
    const std::string line = std::string(next.before) + name.text + next.after;
    drawShadowedText(PicturePage, line.c_str(), TurnNextPlayer.x, TurnNextPlayer.y, 31,
                     TurnNextPlayer.shadow);

    wipeFromCentre(PicturePage);
    waitForLeaveClick();
}

void showTwoPlayerSummary() {
    hidePointer();
    loadPcxPicture(ComposePage, PicturePage, "TAV18.PCX", 1);
    drawLevelNumber(Game.StartLevel);
    drawPlayerFigures(false);
    drawWinner();
    wipeFromEdges(PicturePage);
    waitForLeaveClick();
}
