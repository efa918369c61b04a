/*
 * Shows the result of an attempt over a picture for a cleared or an uncleared level and returns
 * after a click. The display is darkened first; the picture is unpacked and the text drawn off
 * screen on page 5, which is copied to the display when complete. The table comes from
 * CurrentRecord and the bottom line from Game, so both must be up to date before the call.
 */
#include <cstdio>

#include "game/announcements.h"
#include "game/name_text.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "storage/level_file.h"
#include "text/font.h"

constexpr PageId Display = 0;
constexpr int ShownRows = 6;
static const int16_t RowY[ShownRows] = {80, 91, 103, 116, 130, 145};

void showResultScreen(bool levelCleared) {
    fadeOutPalette();
    hidePointer();
    // The screen is cleared before the palette returns; otherwise the old picture would light up
    // again.
    fillPage(0, Display);
    applyPalette();
    loadPcxPicture(5, 4, levelCleared ? "TAV10.PCX" : "TAV15.PCX", 0);
    // Page 5 held the packed bytes during unpacking, so the picture went to page 4 and is copied
    // over them only now.
    copyPage(4, 5);

    char caption[16];
    std::snprintf(caption, sizeof caption, "LEVEL %u", static_cast<unsigned>(Game.CurrentLevel));
    drawText(5, caption, 25, 20, 0, Transparent);
    drawText(5, caption, 23, 18, 31, Transparent);

    // Row i shows entry 7 - i: the best first, the intake slot never.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass draws the shadows, one pixel to the right in colour 0, and the second
        // puts the text over them.
        const int16_t shift = pass == 0 ? 1 : 0;
        for (int i = 1; i <= ShownRows; ++i) {
            const int entry = HighScoreEntryCount - i;
            const int16_t y = RowY[i - 1];
            uint8_t colour = 0;
            if (pass == 1) {
                // The match is by score alone, so equal scores all get 31. Other rows take 42 at
                // the top to 52 at the bottom.
                colour = CurrentRecord.score[entry] == Game.LastEnteredScore
                             ? 31
                             : static_cast<uint8_t>(40 + 2 * i);
            }
            const NameText name = nameText(CurrentRecord.name[entry], HighScoreNameBytes);
            drawText(5, name.text, static_cast<int16_t>(40 + shift), y, colour, Transparent);
            drawNumberRight(5, CurrentRecord.score[entry], static_cast<int16_t>(200 + shift), y,
                            colour, Transparent);
            drawNumberRight(5, static_cast<uint16_t>(CurrentRecord.stonesLaid[entry]),
                            static_cast<int16_t>(280 + shift), y, colour, Transparent);
        }
    }

    const uint8_t p = Game.CurrentPlayer;
    const NameText player = nameText(Game.PlayerName[p], PlayerNameBytes);
    drawText(5, player.text, 40, 190, 31, Transparent);
    drawNumberRight(5, Game.PlayerScore[p], 200, 190, 12, Transparent);
    drawNumberRight(5, Game.StonesLeft[p], 280, 190, 42, Transparent);

    showPage(5);
    waitForClick();
}
