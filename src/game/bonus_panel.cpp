#include <cstdio>

#include "game/announcements.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "platform/platform.h"
#include "text/font.h"

constexpr PageId SheetPage = 2;
constexpr PageId Display = 0;
constexpr uint32_t BonusPanelMs = 2500;

void showBonusPanel(const PlacementResult& result) {
    char text[32];
    std::snprintf(text, sizeof text, "(%u*%d)", static_cast<unsigned>(result.points),
                  static_cast<int>(result.multiplier));

    // The number field is refreshed from its clean copy, then filled in on
    // the sheet itself before the whole panel goes onto the screen.
    blitRect(SheetPage, 203, 108, 116, 29, SheetPage, 203, 79);
    drawNumber(SheetPage, result.credited, 233, 80, 0, Transparent);
    drawNumber(SheetPage, Game.PlayerScore[Game.CurrentPlayer], 233, 94, 6, Transparent);
    blitRect(SheetPage, 203, 0, 116, 108, Display, 10, 10);
    drawText(Display, text, 15, 15, 31, Transparent);
    platformDelay(BonusPanelMs);
}
