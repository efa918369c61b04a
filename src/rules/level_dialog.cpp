#include "rules/level_dialog.h"

#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "text/font.h"

constexpr PageId ScreenPage = 0;
constexpr PageId DialogPage = 4;
constexpr int16_t DialogWidth = 182;
constexpr int16_t DialogHeight = 102;
constexpr int16_t DialogX = 80;
constexpr int16_t DialogY = 40;
constexpr int BigStep = 5;

static bool within(int16_t value, int16_t low, int16_t high) {
    return value >= low && value <= high;
}

void chooseLevel() {
    int level = Game.CurrentLevel;

    loadPccPicture(5, "BO1.PCC");
    decodePccToRect(5, DialogPage, PccPixelCount, PccWidth, 0, 0);
    hidePointer();
    blitRectTransparent(DialogPage, 0, 0, DialogWidth, DialogHeight, ScreenPage, DialogX, DialogY);
    // From here on page 4 holds the screen with the dialog on it.
    saveScreenToPage(DialogPage);

    for (;;) {
        hidePointer();
        showPage(DialogPage);
        drawNumberRight(ScreenPage, static_cast<uint32_t>(level), 177, 116, 8, Transparent);
        showPointer();
        waitForClick();
        const int16_t x = PointerX;
        const int16_t y = PointerY;
        // The left button steps by one, any other button state by five; past
        // either end the number wraps to the far end.
        const int step = MouseButtons == LeftButton ? 1 : BigStep;

        if (within(x, 219, 246) && within(y, 51, 58)) break;
        if (within(y, 108, 130) && within(x, 94, 114)) {
            level -= step;
            if (level < 1) level = LastLevel;
            continue;
        }
        if (within(y, 108, 130) && within(x, 228, 247)) {
            level += step;
            if (level > LastLevel) level = 1;
            continue;
        }
        // Elsewhere the left button alone does nothing; any other leaves.
        if (MouseButtons != LeftButton) break;
    }
    Game.CurrentLevel = static_cast<uint8_t>(level);
}
