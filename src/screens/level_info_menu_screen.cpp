/*
 * Draws the level's score table, the next stones of the deal and the figures of the player to
 * move, then turns a click into a choice. askLevelInfo draws first and waits afterwards; saving,
 * loading and clearing are only reported to its caller, not done here. The screen is composed in
 * ComposePage over a copy of the picture and shown once it is complete, so no half-drawn state
 * appears.
 */
#include "screens/level_info_menu_screen.h"

#include <string>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "rules/game_state.h"
#include "rules/stone_sheet.h"
#include "screens/dialogs.h"
#include "screens/layout.h"
#include "screens/name_text.h"
#include "screens/texts.h"
#include "storage/level_file.h"
#include "text/font.h"

constexpr int ShownRows = 6;
constexpr int PreviewStones = 3;

// Rows 1..6 (at InfoRowY) show entries 6..1, in colour 15 - 2i.
constexpr int16_t PreviewX[PreviewStones] = {200, 230, 260};
constexpr int16_t PreviewY[PreviewStones] = {15, 25, 35};

// Row numbers run down the screen while entry numbers run backwards: row 0 takes entry
// HighScoreEntryCount - 1. dx and dy move all three columns together, so one function draws both a
// row and its shadow.
static void drawTableRow(int row, int16_t dx, int16_t dy, uint8_t colour) {
    const HighScoreEntry entry = highScoreEntry(CurrentRecord, HighScoreEntryCount - 1 - row);
    const auto y = static_cast<int16_t>(InfoRowY[row] + dy);
    drawText(ComposePage, entry.name, static_cast<int16_t>(InfoName.x + dx), y, colour,
             Transparent);
    drawNumberRight(ComposePage, entry.score, static_cast<int16_t>(InfoScore.x + dx), y, colour,
                    Transparent);
    drawNumberRight(ComposePage, static_cast<uint32_t>(entry.stonesLaid),
                    static_cast<int16_t>(InfoStones.x + dx), y, colour, Transparent);
}

static void drawLevelInfo() {
    hidePointer();
    // The picture's palette is not sent: the colours in force stay.
    loadPcxPicture(ComposePage, PicturePage, "TAV6.PCX", 1);
    copyPage(PicturePage, ComposePage);

    const GameTexts& texts = gameTexts();
    const std::string title =
        texts.infoTitle.before + std::to_string(Game.CurrentLevel) + texts.infoTitle.after;
    drawShadowedText(ComposePage, title.c_str(), InfoTitle.x, InfoTitle.y, 31, InfoTitle.shadow);

    // All shadows first, 2 pixels right and down, then the rows.
    for (int row = 0; row < ShownRows; ++row) {
        drawTableRow(row, InfoName.shadow.dx, InfoName.shadow.dy, 0);
    }
    for (int row = 0; row < ShownRows; ++row) {
        // The first row gets 15 - 2 * 1 = 13, the sixth 15 - 2 * 6 = 3.
        drawTableRow(row, 0, 0, static_cast<uint8_t>(15 - 2 * (row + 1)));
    }

    // The next three stones of the deal, as far as the deal goes.
    for (int k = 1; k <= PreviewStones; ++k) {
        // Counting starts one past PouchPosition, so the stone at PouchPosition itself is not
        // previewed. With PouchPosition at PouchSize - 2, k = 1 still shows the last stone and k =
        // 2 ends the loop before the deal is read past its end.
        const int position = Game.PouchPosition + k;
        if (position > PouchSize - 1) break;
        const StoneId stone = CurrentRecord.deal[position];
        const SheetPosition picture = stonePicturePosition(stone);
        noteStoneScratch(stone);
        blitRectTransparent(SheetPage, picture.x, picture.y, CellSize, CellSize, ComposePage,
                            PreviewX[k - 1], PreviewY[k - 1]);
    }

    const uint8_t p = Game.CurrentPlayer;
    const int16_t now = InfoFigureRowY[0];
    const int16_t best = InfoFigureRowY[1];
    drawNumberRight(ComposePage, Game.PlayerScore[p], InfoFigureScore.x, now, 12, Transparent);
    drawNumberRight(ComposePage, Game.BestScore[p], InfoFigureScore.x, best, 6, Transparent);
    drawNumberRight(ComposePage, Game.StonesLeft[p], InfoFigureStones.x, now, 42, Transparent);
    drawNumberRight(ComposePage, Game.FewestStonesLeft[p], InfoFigureStones.x, best, 46,
                    Transparent);

    // nameText returns a temporary, so its text must be copied into a string within this same
    // expression; a pointer kept from it would dangle. Its limit also guards against a name that
    // fills its field without a terminating zero.
    const std::string turn =
        texts.infoTurn + std::string(nameText(Game.PlayerName[p], PlayerNameBytes).text);
    drawText(ComposePage, turn.c_str(), InfoTurnLine.x, InfoTurnLine.y, 31, Transparent);

    hidePointer();
    showPage(ComposePage);
}

// The right button is tested before the zones, so it goes back from anywhere. A click outside the
// three zones returns nothing and the wait starts again without a redraw.
LevelInfoChoice askLevelInfo() {
    drawLevelInfo();
    const FocusScope focus{InfoFocus};
    for (;;) {
        showPointer();
        if (waitForClick() == RightButton) {
            hidePointer();
            return LevelInfoChoice::Back;
        }
        if (InfoSaveZone.contains(PointerX, PointerY)) return LevelInfoChoice::Save;
        if (InfoLoadZone.contains(PointerX, PointerY)) return LevelInfoChoice::Load;
        // An unconfirmed clearing ends with the screen built again, as
        // every action does.
        if (InfoClearZone.contains(PointerX, PointerY)) {
            // Only the question is asked here. The table is still intact when ClearTable is
            // returned.
            return confirm(Question::ClearTable) ? LevelInfoChoice::ClearTable
                                                 : LevelInfoChoice::Redraw;
        }
    }
}
