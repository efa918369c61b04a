/*
 * Draws the current player's figures into page 5 without showing it; the numbers are transparent,
 * so what lies beneath stays visible around the digits.
 */
#include "game/play.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "text/font.h"

constexpr PageId FramePage = 5;
constexpr PageId SheetPage = 2;

void drawStatusNumbers() {
    const uint8_t p = Game.CurrentPlayer;
    // Stones not yet passed in the pouch: with 72 stones, position 10 gives 62.
    drawNumber(FramePage, static_cast<uint32_t>(PouchSize - Game.PouchPosition), 305, 10, 12,
               Transparent);
    drawNumber(FramePage, p, 308, 108, 31, Transparent);
    drawNumber(FramePage, Game.CurrentLevel, 303, 165, 31, Transparent);
    drawNumber(FramePage, static_cast<uint16_t>(Game.Multiplier[p]), 305, 188, 0, Transparent);
}

void showScorePanel() {
    const uint8_t p = Game.CurrentPlayer;
    // The panel's background goes down first, covering old digits that would otherwise show
    // through.
    blitRect(SheetPage, 1, 153, 176, 47, FramePage, 10, 10);
    drawNumberRight(FramePage, Game.StonesLeft[p], 100, 22, 42, Transparent);
    drawNumberRight(FramePage, Game.FewestStonesLeft[p], 100, 35, 46, Transparent);
    drawNumberRight(FramePage, Game.PlayerScore[p], 176, 22, 12, Transparent);
    drawNumberRight(FramePage, Game.BestScore[p], 176, 35, 6, Transparent);
}
