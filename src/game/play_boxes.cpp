// The boxes and pictures that play puts up inline: the starter box, the
// blocked box, both players' scores, the notices and the picture screen.
#include "game/announcements.h"
#include "game/name_text.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "gfx/transitions.h"
#include "input/mouse.h"
#include "rules/board_drawing.h"
#include "text/font.h"

constexpr PageId Display = 0;
constexpr int16_t Centred = -1;

void showStarterBox() {
    drawBoard();
    showPage(1);
    loadRawPicture(5, "BOX.PIC");
    dissolveRect(5, 0, 0, 320, 145, 0, 0, 0);
    const NameText name = nameText(Game.PlayerName[Game.CurrentPlayer], PlayerNameBytes);
    typeText(name.text, Centred, 120, 31, Transparent);
    waitForClick();
}

void showBlockedBox() {
    fillPage(0, 4);
    loadPccPicture(5, "BO2.PCC");
    decodePccToRect(5, 4, PccPixelCount, PccWidth, 0, 0);
    // The stone that fits nowhere, inside the box.
    blitRectTransparent(2, Game.StoneSheetX, Game.StoneSheetY, 25, 25, 4, 12, 20);
    blitRectTransparent(4, 0, 0, 200, 60, Display, 10, 110);
    waitForClick();
}

void showBothScoresBox() {
    loadRawPicture(5, "BOX3.PIC");
    // Each player's line: first its shadow, then the line itself.
    for (int player = 1; player <= 2; ++player) {
        for (int pass = 0; pass < 2; ++pass) {
            const int16_t shift = pass == 0 ? 1 : 0;
            const int16_t y = static_cast<int16_t>(70 + 20 * player + shift);
            const NameText name = nameText(Game.PlayerName[player], PlayerNameBytes);
            const uint8_t colour = pass == 0 ? 0 : 31;
            drawText(5, name.text, static_cast<int16_t>(20 + shift), y, colour, Transparent);
            drawNumberRight(5, Game.PlayerScore[player], static_cast<int16_t>(300 + shift), y,
                            colour, Transparent);
            if (Game.PlayerDone[player] == 1) {
                drawText(5, "FERTIG oder RAUS", static_cast<int16_t>(110 + shift), y,
                         pass == 0 ? 0 : 9, Transparent);
            }
        }
    }
    showPage(5);
    waitForClick();
}

void showNoticePicture(const char* fileName) {
    loadRawPicture(5, fileName);
    showPage(5);
    waitForClick();
}

void showPictureScreen() {
    hidePointer();
    loadPcxPicture(5, 4, "TAV16.PCX", 0);
    wipeFromCentre(4);
    waitForClick();
}
