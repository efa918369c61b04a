// The side figures of the board and the score panel of play.
#include "screens/play_panels.h"

#include "gfx/pages.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "text/font.h"

// Draws over whatever the compose page holds, without clearing it or showing the page, so a fresh
// background has to be there first or earlier digits stay visible underneath.
void drawStatusNumbers() {
    const uint8_t p = Game.CurrentPlayer;
    // The pouch position must not pass PouchSize: a negative difference would wrap to a huge
    // number in the unsigned cast.
    drawNumber(ComposePage, static_cast<uint32_t>(PouchSize - Game.PouchPosition), PouchCountText.x,
               PouchCountText.y, 12, Transparent);
    drawNumber(ComposePage, p, PlayerNumberText.x, PlayerNumberText.y, 31, Transparent);
    const TextField& level =
        Game.CurrentLevel >= FirstWideLevel ? LevelNumberWideText : LevelNumberText;
    drawNumber(ComposePage, Game.CurrentLevel, level.x, level.y, 31, Transparent);
    drawNumber(ComposePage, static_cast<uint16_t>(Game.Multiplier[p]), MultiplierText.x,
               MultiplierText.y, 0, Transparent);
}

void showScorePanel() {
    const uint8_t p = Game.CurrentPlayer;
    // The panel picture goes down first and covers the earlier figures; drawn later it would hide
    // the new ones.
    blitRect(SheetPage, ScorePanelX, ScorePanelY, ScorePanelW, ScorePanelH, ComposePage,
             ScorePanelScreenX, ScorePanelScreenY);
    // Row 0 takes the present figures, row 1 the best so far.
    const int16_t now = ScorePanelRowY[0];
    const int16_t best = ScorePanelRowY[1];
    drawNumberRight(ComposePage, Game.StonesLeft[p], ScorePanelStones.x, now, 42, Transparent);
    drawNumberRight(ComposePage, Game.FewestStonesLeft[p], ScorePanelStones.x, best, 46,
                    Transparent);
    drawNumberRight(ComposePage, Game.PlayerScore[p], ScorePanelScore.x, now, 12, Transparent);
    drawNumberRight(ComposePage, Game.BestScore[p], ScorePanelScore.x, best, 6, Transparent);
}
