// The boxes and pictures that play puts up inline: the starter box, the
// blocked box, both players' scores, the notices and the picture screen.
#include "screens/play_boxes.h"

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "gfx/transitions.h"
#include "input/mouse.h"
#include "rules/game_state.h"
#include "screens/board_drawing.h"
#include "screens/layout.h"
#include "screens/name_text.h"
#include "screens/play_panels.h"
#include "screens/texts.h"
#include "text/font.h"

// The board goes on the display first; the box is then dissolved over it, and the name is typed
// onto the box last.
void showStarterBox() {
    drawBoard();
    showPage(BoardPage);
    loadRawPicture(ComposePage, "BOX.PIC");
    dissolveRect(ComposePage, 0, 0, 320, 145, 0, 0, 0);
    const NameText name = nameText(Game.PlayerName[Game.CurrentPlayer], PlayerNameBytes);
    typeText(name.text, Centred, StarterName.y, 31, Transparent);
    waitForAnyClick();
}

// Builds on a copy, so BoardPage stays as it was; the copy must come first because it would
// overwrite the panel and the figures. Returns without waiting for a click.
void showBlockedFrame() {
    copyPage(BoardPage, ComposePage);
    showScorePanel();
    // PouchPosition must not pass PouchSize: a difference of -1 would be drawn as 4294967295.
    drawNumber(ComposePage, static_cast<uint32_t>(PouchSize - Game.PouchPosition), PouchCountText.x,
               PouchCountText.y, 12, Transparent);
    drawNumber(ComposePage, Game.CurrentPlayer, PlayerNumberText.x, PlayerNumberText.y, 12,
               Transparent);
    showPage(ComposePage);
}

void showBlockedBox() {
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, "BO2.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
    // The stone that fits nowhere, inside the box.
    blitRectTransparent(SheetPage, Game.StoneSheetX, Game.StoneSheetY, 25, 25, BoxPage, 12, 20);
    // The stone has to be in the box before this copy: it lies at 12, 20 in the box, and with the
    // box at 10, 110 it appears on the screen at 22, 130.
    blitRectTransparent(BoxPage, 0, 0, 200, 60, ScreenPage, 10, 110);
    waitForAnyClick();
}

void showBothScoresBox() {
    loadRawPicture(ComposePage, "BOX3.PIC");
    // Each player's line; name, score and mark never overlap.
    for (int player = 1; player <= 2; ++player) {
        // Players count from 1 and the rows from 0: player 2 stands on BothScoresRowY[1].
        const int16_t y = BothScoresRowY[player - 1];
        const NameText name = nameText(Game.PlayerName[player], PlayerNameBytes);
        drawShadowedText(ComposePage, name.text, BothScoresName.x, y, 31, BothScoresName.shadow);
        drawShadowedNumberRight(ComposePage, Game.PlayerScore[player], BothScoresScore.x, y, 31,
                                BothScoresScore.shadow);
        if (Game.PlayerDone[player] == 1) {
            drawShadowedText(ComposePage, gameTexts().doneMark, BothScoresDoneMark.x, y, 9,
                             BothScoresDoneMark.shadow);
        }
    }
    showPage(ComposePage);
    waitForAnyClick();
}

void showNoticePicture(const char* fileName) {
    loadRawPicture(ComposePage, fileName);
    showPage(ComposePage);
    waitForAnyClick();
}

// The pointer is still hidden on return, so the caller has to show it before asking for a choice
// by position.
void showPictureScreen() {
    hidePointer();
    loadPcxPicture(ComposePage, BoxPage, "TAV16.PCX", 0);
    wipeFromCentre(BoxPage);
    waitForAnyClick();
}
