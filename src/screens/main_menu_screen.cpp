/*
 * Composes the main menu in PicturePage and translates clicks into menu items. drawMainMenu lays
 * the level, the marks of the current choices and the best result over the menu picture;
 * chooseMainMenuItem then waits for one click and names the item without acting on it. The zones
 * tested for a click are separate from the marks drawn, so moving a button means changing both its
 * picture and its zone. loadStoneSet works on the stone sheet instead and leaves the composed menu
 * alone.
 */
#include "screens/main_menu_screen.h"

#include <cstdio>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "rules/game_state.h"
#include "rules/level_record.h"
#include "screens/colour_marks.h"
#include "screens/layout.h"
#include "screens/texts.h"
#include "text/font.h"

// The sheet files of stone sets 1..4.
static constexpr const char* StoneSetFiles[] = {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"};

// The chosen stone set's column and board's thumbnail get a frame of two
// lines: white one pixel outside the picture, yellow on its own edge, so
// that the choice shows at a glance and nothing beside it is touched.
constexpr uint8_t ChosenOuterColour = 15;
constexpr uint8_t ChosenInnerColour = 14;

// Writes straight into the page's bytes, where pixel (x, y) lies at y * SurfaceWidth + x. Nothing
// is clipped, so all four edges must lie inside the page. Both ends are included: left 10 and
// right 12 colour the columns 10, 11 and 12.
static void drawRing(uint8_t* page, int left, int top, int right, int bottom, uint8_t colour) {
    for (int x = left; x <= right; ++x) {
        page[top * SurfaceWidth + x] = colour;
        page[bottom * SurfaceWidth + x] = colour;
    }
    for (int y = top; y <= bottom; ++y) {
        page[y * SurfaceWidth + left] = colour;
        page[y * SurfaceWidth + right] = colour;
    }
}

// The zone's edges count as the picture's own outermost pixels. A picture spanning columns 20 to
// 59 gets its outer ring at 19 and 60, so it needs at least one free pixel on every side within
// the page.
static void frameChosen(const Zone& picture) {
    uint8_t* page = surfaceOf(PicturePage);
    drawRing(page, picture.left - 1, picture.top - 1, picture.right + 1, picture.bottom + 1,
             ChosenOuterColour);
    drawRing(page, picture.left, picture.top, picture.right, picture.bottom, ChosenInnerColour);
}

void drawMainMenu() {
    hidePointer();
    loadPcxPicture(ComposePage, PicturePage, "TAV7.PCX", 1);
    // The menu's colours stay on the display through play.
    applyPalette();

    char caption[16];
    std::snprintf(caption, sizeof caption, "%s%u", gameTexts().levelCaption,
                  static_cast<unsigned>(Game.CurrentLevel));
    drawShadowedText(PicturePage, caption, MenuLevelCaption.x, MenuLevelCaption.y, 31,
                     MenuLevelCaption.shadow);

    // Sets count from 1 and the layout arrays from 0, so set 3 uses index 2. A value outside 1..4
    // draws no marker and no frame, and the arrays are not read.
    if (Game.StoneSet >= 1 && Game.StoneSet <= 4) {
        const TextField& marker = MenuStoneSetMarkers[Game.StoneSet - 1];
        drawText(PicturePage, "<", marker.x, marker.y, 31, Transparent);
        frameChosen(MenuStoneSetColumns[Game.StoneSet - 1]);
    }
    if (Game.BoardBackground >= 1 && Game.BoardBackground <= 3) {
        const TextField& marker = MenuBackgroundMarkers[Game.BoardBackground - 1];
        drawText(PicturePage, ">", marker.x, marker.y, 31, Transparent);
        frameChosen(MenuBoardThumbnails[Game.BoardBackground - 1]);
    }
    // The digit itself is the mark of the chosen count; with any other count neither place is
    // filled.
    if (Game.PlayerCount == 1) {
        drawNumber(PicturePage, 1, MenuOnePlayer.x, MenuOnePlayer.y, 31, Transparent);
    }
    if (Game.PlayerCount == 2) {
        drawNumber(PicturePage, 2, MenuTwoPlayers.x, MenuTwoPlayers.y, 31, Transparent);
    }

    // The level's best result, every shadow first: a long name may reach
    // into the score.
    const HighScoreEntry best = highScoreEntry(CurrentRecord, BestEntry);
    const auto laid = static_cast<uint32_t>(best.stonesLaid);
    const TextField& name = MenuBestName;
    const TextField& score = MenuBestScore;
    const TextField& stones = MenuBestStones;
    // Finishing one field at a time would lay the score's shadow over the end of a long name, so
    // the three shadows are drawn here and the three texts follow in colour 10.
    drawText(PicturePage, best.name, static_cast<int16_t>(name.x + name.shadow.dx),
             static_cast<int16_t>(name.y + name.shadow.dy), 0, Transparent);
    drawNumberRight(PicturePage, best.score, static_cast<int16_t>(score.x + score.shadow.dx),
                    static_cast<int16_t>(score.y + score.shadow.dy), 0, Transparent);
    drawNumberRight(PicturePage, laid, static_cast<int16_t>(stones.x + stones.shadow.dx),
                    static_cast<int16_t>(stones.y + stones.shadow.dy), 0, Transparent);
    drawText(PicturePage, best.name, name.x, name.y, 10, Transparent);
    drawNumberRight(PicturePage, best.score, score.x, score.y, 10, Transparent);
    drawNumberRight(PicturePage, laid, stones.x, stones.y, 10, Transparent);

    showPage(PicturePage);
}

// Draws nothing, so PicturePage must still hold the menu. The level information and options
// screens load their own pictures into that page; after either of them drawMainMenu has to build
// the menu again.
void showMainMenuAgain() {
    showPage(PicturePage);
}

// Tests the zones in their order.
static MainMenuItem itemAt(int16_t x, int16_t y) {
    // Only the strip's summary part reacts; no later zone lies at its x.
    if (MenuStripZone.contains(x, y)) {
        // A click in the strip is settled here, so the summary zone counts only where it lies
        // within the strip.
        return MenuSummaryZone.contains(x, y) ? MainMenuItem::Summary : MainMenuItem::Strip;
    }
    for (int k = 0; k < 3; ++k) {
        if (MenuBackgroundZones[k].contains(x, y)) {
            // Relies on the three backgrounds standing next to each other in MainMenuItem: k = 2
            // gives Background3. The stone sets below need the same of their four items.
            return static_cast<MainMenuItem>(static_cast<int>(MainMenuItem::Background1) + k);
        }
    }
    if (MenuStartZone.contains(x, y)) return MainMenuItem::Start;
    if (MenuRulesZone.contains(x, y)) return MainMenuItem::Rules;
    if (MenuLevelZone.contains(x, y)) return MainMenuItem::LevelChoice;
    if (MenuQuitZone.contains(x, y)) return MainMenuItem::Quit;
    for (int k = 0; k < 4; ++k) {
        if (MenuStoneSetZones[k].contains(x, y)) {
            return static_cast<MainMenuItem>(static_cast<int>(MainMenuItem::StoneSet1) + k);
        }
    }
    if (MenuOptionsZone.contains(x, y)) return MainMenuItem::Options;
    return MainMenuItem::Nothing;
}

MainMenuItem chooseMainMenuItem() {
    showPointer();
    {
        // The block ends the focus scope as soon as the click has come, before the item is worked
        // out.
        const FocusScope focus{MainMenuFocus};
        waitForClick();
    }
    const MainMenuItem item = itemAt(PointerX, PointerY);
    // A click on the strip hides the pointer, whatever follows.
    if (item == MainMenuItem::Strip || item == MainMenuItem::Summary) hidePointer();
    return item;
}

// A set outside 1..4 leaves the sheet page as it is. markStoneColours follows the load because
// loading replaces the sheet's contents.
void loadStoneSet(int set) {
    if (set < 1 || set > 4) return;
    loadPcxPicture(ComposePage, SheetPage, StoneSetFiles[set - 1], 0);
    markStoneColours();
}
