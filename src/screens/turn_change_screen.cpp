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

static void drawLevelNumber(uint8_t level) {
    drawShadowedNumberRight(PicturePage, level, TurnLevel.x, TurnLevel.y, 10, TurnLevel.shadow);
}

// Player 1 and 2 at TurnFigureY[player - 1] (stones on the board, stones
// left, score), TurnDoneMarks and TurnNames.
static void drawPlayerFigures(bool withDoneMarks) {
    for (int player = 1; player <= 2; ++player) {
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
    wipeFromEdges(PicturePage);
    waitForLeaveClick();
}
