// The side figures of the board and the score panel of play.
#include "screens/play_panels.h"

#include "gfx/pages.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "text/font.h"

void drawStatusNumbers() {
    const uint8_t p = Game.CurrentPlayer;
    drawNumber(ComposePage, static_cast<uint32_t>(PouchSize - Game.PouchPosition), 305, 10, 12,
               Transparent);
    drawNumber(ComposePage, p, 308, 108, 31, Transparent);
    drawNumber(ComposePage, Game.CurrentLevel, 303, 165, 31, Transparent);
    drawNumber(ComposePage, static_cast<uint16_t>(Game.Multiplier[p]), 305, 188, 0, Transparent);
}

void showScorePanel() {
    const uint8_t p = Game.CurrentPlayer;
    blitRect(SheetPage, ScorePanelX, ScorePanelY, ScorePanelW, ScorePanelH, ComposePage,
             ScorePanelScreenX, ScorePanelScreenY);
    drawNumberRight(ComposePage, Game.StonesLeft[p], 100, 22, 42, Transparent);
    drawNumberRight(ComposePage, Game.FewestStonesLeft[p], 100, 35, 46, Transparent);
    drawNumberRight(ComposePage, Game.PlayerScore[p], 176, 22, 12, Transparent);
    drawNumberRight(ComposePage, Game.BestScore[p], 176, 35, 6, Transparent);
}
