#include "screens/level_dialog.h"

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "text/font.h"

constexpr int BigStep = 5;

void chooseLevel() {
    int level = Game.CurrentLevel;

    loadPccPicture(ComposePage, "BO1.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
    hidePointer();
    blitRectTransparent(BoxPage, 0, 0, LevelDialogW, LevelDialogH, ScreenPage, LevelDialogX,
                        LevelDialogY);
    // From here on page 4 holds the screen with the dialog on it.
    saveScreenToPage(BoxPage);

    const FocusScope focus{LevelDialogFocus};
    for (;;) {
        hidePointer();
        showPage(BoxPage);
        drawNumberRight(ScreenPage, static_cast<uint32_t>(level), LevelDialogNumber.x,
                        LevelDialogNumber.y, 8, Transparent);
        showPointer();
        waitForClick();
        const int16_t x = PointerX;
        const int16_t y = PointerY;
        // The left button steps by one, any other button state by five; past
        // either end the number wraps to the far end.
        const int step = MouseButtons == LeftButton ? 1 : BigStep;

        if (LevelOkZone.contains(x, y)) break;
        if (LevelDownZone.contains(x, y)) {
            level -= step;
            if (level < 1) level = LastLevel;
            continue;
        }
        if (LevelUpZone.contains(x, y)) {
            level += step;
            if (level > LastLevel) level = 1;
            continue;
        }
        // Elsewhere the left button alone does nothing; any other leaves.
        if (MouseButtons != LeftButton) break;
    }
    Game.CurrentLevel = static_cast<uint8_t>(level);
}
