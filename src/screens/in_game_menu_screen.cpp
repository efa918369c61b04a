/*
 * Composes the in-game menu over a copy of the board page, then turns one click into a menu item.
 * Drawing and hit test both ask takeBackInMenu, so the row shown and the item returned agree as
 * long as its answer doesn't change between them.
 */
#include "screens/in_game_menu_screen.h"

#include <algorithm>

#include "gfx/pages.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "screens/play_panels.h"

// A game for one has no turn to hand over: with take back on, the bottom
// row takes the last stone back instead.
static bool takeBackInMenu() {
    return platformTakeBackOffered() && Game.PlayerCount == 1;
}

static void drawTakeBackRow() {
    for (int k = 0; k < TakeBackSlices; ++k) {
        const int16_t from = static_cast<int16_t>(k * TakeBackSliceW);
        // The slices are stacked on the sheet and joined left to right here. The last is cut to
        // what remains: a row 50 wide in slices of 20 would give 20, 20 and 10.
        const int16_t width =
            static_cast<int16_t>(std::min<int>(TakeBackSliceW, TakeBackRowW - from));
        blitRect(SheetPage, TakeBackSliceX,
                 static_cast<int16_t>(TakeBackSliceY + k * TakeBackSliceStep), width, TakeBackRowH,
                 ComposePage, static_cast<int16_t>(MenuBoxScreenX + TakeBackRowBoxX + from),
                 static_cast<int16_t>(MenuBoxScreenY + TakeBackRowBoxY));
    }
}

void drawInGameMenu() {
    copyPage(BoardPage, ComposePage);
    drawStatusNumbers();
    blitRect(SheetPage, MenuBoxX, MenuBoxY, MenuBoxW, MenuBoxH, ComposePage, MenuBoxScreenX,
             MenuBoxScreenY);
    // Must follow the menu box, which would otherwise be copied over the row.
    if (takeBackInMenu()) drawTakeBackRow();
    showScorePanel();
    showPage(ComposePage);
}

// Tests the zones in their order.
static InGameMenuItem itemAt(int16_t x, int16_t y) {
    if (!InGameMenuArea.contains(x, y) || InGameMenuGapRow.contains(x, y)) {
        return InGameMenuItem::Nothing;
    }
    if (InGameChangeTurnZone.contains(x, y)) {
        return takeBackInMenu() ? InGameMenuItem::TakeBack : InGameMenuItem::ChangeTurn;
    }
    if (InGameRestartZone.contains(x, y)) return InGameMenuItem::Restart;
    if (InGameLeaveZone.contains(x, y)) return InGameMenuItem::Leave;
    if (InGameHintsZone.contains(x, y)) return InGameMenuItem::Hints;
    if (InGameLevelInfoZone.contains(x, y)) return InGameMenuItem::LevelInfo;
    if (InGamePictureZone.contains(x, y)) return InGameMenuItem::PictureScreen;
    // Inside the area and off the gap row, a point no zone claims still counts as an answer.
    return InGameMenuItem::BackToPlay;
}

InGameMenuItem chooseInGameMenuItem() {
    showPointer();
    // Named so that it lives through the wait; a temporary would end with its own statement.
    const FocusScope focus{InGameMenuFocus};
    waitForClick();
    return itemAt(PointerX, PointerY);
}
