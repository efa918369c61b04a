// The bonus panel over the play frame after a placement that raised the
// multiplier.
#include "screens/bonus_panel.h"

#include <cstdio>

#include "gfx/pages.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "text/font.h"

constexpr uint32_t BonusPanelMs = 2500;

void showBonusPanel(const PlacementResult& result) {
    char text[32];
    std::snprintf(text, sizeof text, "(%u*%d)", static_cast<unsigned>(result.points),
                  static_cast<int>(result.multiplier));

    // The number field is refreshed from its clean copy, then filled in on
    // the sheet itself before the whole panel goes onto the screen.
    blitRect(SheetPage, BonusStripX, BonusStripY, BonusPanelW, BonusStripH, SheetPage, BonusPanelX,
             BonusFieldY);
    drawNumber(SheetPage, result.credited, BonusCreditedText.x, BonusCreditedText.y, 0,
               Transparent);
    drawNumber(SheetPage, Game.PlayerScore[Game.CurrentPlayer], BonusScoreText.x, BonusScoreText.y,
               6, Transparent);
    blitRect(SheetPage, BonusPanelX, BonusPanelY, BonusPanelW, BonusPanelH, ScreenPage,
             BonusPanelScreenX, BonusPanelScreenY);
    drawText(ScreenPage, text, BonusCaseText.x, BonusCaseText.y, 31, Transparent);
    platformPlaySound(Sound::Bonus);
    const QuickStretch stretch;
    pauseFor(BonusPanelMs);
}
