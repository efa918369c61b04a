#include "game/main_menu.h"

#include <cstdio>

#include "game/announcements.h"
#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "rules/level_dialog.h"
#include "rules/level_start.h"
#include "rules/rule_screen.h"
#include "screens/dialogs.h"
#include "storage/level_file.h"
#include "text/font.h"

constexpr PageId MenuPage = 3;
constexpr uint8_t QuitQuestion = 3;

// What a click in the menu leads to.
enum class MenuAction {
    Ignored,  // wait for the next click, the menu as it is
    Rebuild,  // build the menu again from the picture
    Start,
    Quit,
};

struct StoneSetChoice {
    int16_t left;
    int16_t right;
    const char* file;
};

// The four stone-set columns (y 17..165) and their sheet files, StoneSet 1..4.
static constexpr StoneSetChoice StoneSets[] = {
    {5, 29, "TAV1.PCX"}, {34, 56, "TAV2.PCX"}, {61, 83, "TAV3.PCX"}, {89, 112, "TAV24.PCX"}};
static constexpr int16_t StoneSetMarkerX[] = {28, 56, 84, 112};
static constexpr int16_t BackgroundMarkerY[] = {61, 112, 140};

static bool within(int16_t value, int16_t low, int16_t high) {
    return value >= low && value <= high;
}

static void drawMenu() {
    hidePointer();
    loadPcxPicture(5, MenuPage, "TAV7.PCX", 1);
    // The menu's colours stay on the display through play.
    applyPalette();

    char caption[16];
    std::snprintf(caption, sizeof caption, "LEVEL %u", static_cast<unsigned>(Game.CurrentLevel));
    drawText(MenuPage, caption, 252, 10, 0, Transparent);
    drawText(MenuPage, caption, 250, 8, 31, Transparent);

    if (Game.StoneSet >= 1 && Game.StoneSet <= 4) {
        drawText(MenuPage, "<", StoneSetMarkerX[Game.StoneSet - 1], 14, 31, Transparent);
    }
    if (Game.BoardBackground >= 1 && Game.BoardBackground <= 3) {
        drawText(MenuPage, ">", 129, BackgroundMarkerY[Game.BoardBackground - 1], 31, Transparent);
    }
    if (Game.PlayerCount == 1) drawNumber(MenuPage, 1, 220, 124, 31, Transparent);
    if (Game.PlayerCount == 2) drawNumber(MenuPage, 2, 220, 150, 31, Transparent);

    // The level's best result, shadow first.
    const HighScoreEntry best = highScoreEntry(CurrentRecord, BestEntry);
    const auto laid = static_cast<uint32_t>(best.stonesLaid);
    drawText(MenuPage, best.name, 42, 180, 0, Transparent);
    drawNumberRight(MenuPage, best.score, 182, 180, 0, Transparent);
    drawNumberRight(MenuPage, laid, 282, 180, 0, Transparent);
    drawText(MenuPage, best.name, 40, 178, 10, Transparent);
    drawNumberRight(MenuPage, best.score, 180, 178, 10, Transparent);
    drawNumberRight(MenuPage, laid, 280, 178, 10, Transparent);

    showPage(MenuPage);
}

// Tests the zones in their order; bounds are inclusive.
static MenuAction actOnClick(int16_t x, int16_t y) {
    // The strip between the player count and the buttons: only its part at
    // y 63..82 opens the summary; elsewhere no later zone lies at these x.
    if (within(x, 217, 231)) {
        hidePointer();
        if (within(y, 63, 82)) {
            showTwoPlayerSummary();
            return MenuAction::Rebuild;
        }
    }

    // Board backgrounds; the choice takes effect when the board is next built.
    if (within(x, 137, 209)) {
        if (within(y, 62, 111)) {
            Game.BoardBackground = 1;
            return MenuAction::Rebuild;
        }
        if (within(y, 116, 140)) {
            Game.BoardBackground = 2;
            return MenuAction::Rebuild;
        }
        if (within(y, 142, 163)) {
            Game.BoardBackground = 3;
            return MenuAction::Rebuild;
        }
    }

    // The buttons: start, rules, level choice, quit.
    if (within(x, 236, 310)) {
        if (within(y, 57, 79)) return MenuAction::Start;
        if (within(y, 87, 108)) {
            showRules();
            return MenuAction::Rebuild;
        }
        if (within(y, 115, 137)) {
            // Prepared again even when the number did not change.
            chooseLevel();
            setUpLevel();
            return MenuAction::Rebuild;
        }
        if (within(y, 145, 165)) {
            if (confirmDialog(QuitQuestion) == 1) return MenuAction::Quit;
            // The menu comes back over the dialog as it was.
            showPage(MenuPage);
            return MenuAction::Ignored;
        }
    }

    // Stone sets: loaded into page 2 at once, without their palette.
    if (within(y, 17, 165)) {
        for (int set = 0; set < 4; ++set) {
            if (within(x, StoneSets[set].left, StoneSets[set].right)) {
                loadPcxPicture(5, 2, StoneSets[set].file, 0);
                Game.StoneSet = static_cast<uint8_t>(set + 1);
                return MenuAction::Rebuild;
            }
        }
    }
    return MenuAction::Ignored;
}

MenuChoice runMainMenu() {
    for (;;) {
        drawMenu();
        MenuAction action = MenuAction::Ignored;
        while (action == MenuAction::Ignored) {
            showPointer();
            waitForClick();
            action = actOnClick(PointerX, PointerY);
        }
        if (action == MenuAction::Start) return MenuChoice::StartPlay;
        if (action == MenuAction::Quit) return MenuChoice::QuitProgram;
    }
}
