// The result screen after an ended attempt: the level's table, best first,
// with the entry just made in its own colour, and the player's figures.
#include "screens/results_screen.h"

#include <cstdio>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "rules/game_state.h"
#include "rules/level_record.h"
#include "screens/layout.h"
#include "screens/name_text.h"
#include "screens/notices.h"
#include "screens/texts.h"
#include "text/font.h"

constexpr int ShownRows = 6;

void showResultScreen(bool levelCleared) {
    fadeOutPalette();
    hidePointer();
    fillPage(0, ScreenPage);
    applyPalette();
    loadPcxPicture(ComposePage, BoxPage, levelCleared ? "TAV10.PCX" : "TAV15.PCX", 0);
    copyPage(BoxPage, ComposePage);

    char caption[16];
    std::snprintf(caption, sizeof caption, "%s%u", gameTexts().levelCaption,
                  static_cast<unsigned>(Game.CurrentLevel));
    drawShadowedText(ComposePage, caption, ResultCaption.x, ResultCaption.y, 31,
                     ResultCaption.shadow);

    // Row i shows entry 7 - i: the best first, the intake slot never. The
    // shadows lie one pixel to the right; rows and columns never overlap.
    // The entry just made is white, and the first such row is marked beside
    // the table, so that it stands out from the coloured rows at a glance.
    bool marked = false;
    for (int i = 1; i <= ShownRows; ++i) {
        const int entry = HighScoreEntryCount - i;
        const int16_t y = ResultRowY[i - 1];
        const bool entered = CurrentRecord.score[entry] == Game.LastEnteredScore;
        const uint8_t colour = entered ? 31 : static_cast<uint8_t>(40 + 2 * i);
        if (entered && !marked) {
            drawShadowedText(ComposePage, ResultEntryMarkText, ResultEntryMark.x, y, 31,
                             ResultEntryMark.shadow);
            marked = true;
        }
        const NameText name = nameText(CurrentRecord.name[entry], HighScoreNameBytes);
        drawShadowedText(ComposePage, name.text, ResultName.x, y, colour, ResultName.shadow);
        drawShadowedNumberRight(ComposePage, CurrentRecord.score[entry], ResultScore.x, y, colour,
                                ResultScore.shadow);
        drawShadowedNumberRight(ComposePage, static_cast<uint16_t>(CurrentRecord.stonesLaid[entry]),
                                ResultStones.x, y, colour, ResultStones.shadow);
    }

    const uint8_t p = Game.CurrentPlayer;
    const NameText player = nameText(Game.PlayerName[p], PlayerNameBytes);
    drawText(ComposePage, player.text, ResultPlayerName.x, ResultPlayerName.y, 31, Transparent);
    drawNumberRight(ComposePage, Game.PlayerScore[p], ResultPlayerScore.x, ResultPlayerScore.y, 12,
                    Transparent);
    drawNumberRight(ComposePage, Game.StonesLeft[p], ResultPlayerStones.x, ResultPlayerStones.y, 42,
                    Transparent);

    showPage(ComposePage);
    if (Game.PracticeGame == 1) {
        tellPracticeNotEntered();
    } else {
        waitForAnyClick();
    }
}
