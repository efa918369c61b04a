// Composed previews for the contact sheet: the pictures combined the way the
// program combines them (stones on a board, the figures of play, the menu
// over play, texts at their places), drawn with the game's own kit, so that
// a reviewer sees whether everything fits.
#include "datagen/previews.h"

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "text/font.h"

namespace {

void stoneTo(PageId page, int colour, int pattern, int x, int y, bool transparent) {
    const int16_t sx = static_cast<int16_t>(25 * (colour - 1));
    const int16_t sy = static_cast<int16_t>(25 * (pattern - 1));
    if (transparent) {
        blitRectTransparent(SheetPage, sx, sy, 25, 25, page, static_cast<int16_t>(x),
                            static_cast<int16_t>(y));
    } else {
        blitRect(SheetPage, sx, sy, 25, 25, page, static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
}

void shadowed(PageId page, const char* text, int x, int y, uint8_t colour) {
    drawText(page, text, static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1), 0, -1);
    drawText(page, text, static_cast<int16_t>(x), static_cast<int16_t>(y), colour, -1);
}

void shadowedRight(PageId page, uint32_t value, int rightX, int y, uint8_t colour) {
    drawNumberRight(page, value, static_cast<int16_t>(rightX + 1), static_cast<int16_t>(y + 1), 0,
                    -1);
    drawNumberRight(page, value, static_cast<int16_t>(rightX), static_cast<int16_t>(y), colour, -1);
}

// A board in play in page 1: background, opening stones and a few more.
void composeBoard(const char* background, const char* sheet) {
    loadPcxPicture(ComposePage, SheetPage, sheet, 0);
    loadPcxPicture(ComposePage, BoardPage, background, 0);
    const int stones[][4] = {{0, 0, 1, 1}, {11, 0, 2, 2}, {0, 7, 3, 3}, {11, 7, 4, 4},
                             {5, 3, 5, 5}, {6, 4, 6, 6},  {1, 0, 1, 4}, {2, 0, 3, 4},
                             {6, 3, 5, 6}, {7, 4, 6, 2},  {5, 4, 5, 1}, {4, 3, 2, 5}};
    for (const auto& s : stones) stoneTo(1, s[2], s[3], s[0] * 25, s[1] * 25, true);
}

void drawSideFigures(PageId page) {
    drawNumber(page, 54, 305, 10, 12, -1);
    drawNumber(page, 1, 308, 108, 31, -1);
    drawNumber(page, 127, 303, 165, 31, -1);
    drawNumber(page, 7, 305, 188, 0, -1);
}

Preview capture(const char* name, PageId page) {
    Preview preview{name, {}};
    preview.pixels.assign(surfaceOf(page), surfaceOf(page) + SurfaceBytes);
    return preview;
}

}  // namespace

std::vector<Preview> composePreviews() {
    std::vector<Preview> previews;

    // Play: the floating stone, hint marks and the four side figures.
    composeBoard("TAV0.PCX", "TAV1.PCX");
    copyPage(BoardPage, ComposePage);
    drawSideFigures(5);
    for (int cell : {3, 15, 40}) {
        blitRect(SheetPage, 235, 110, 5, 5, ComposePage,
                 static_cast<int16_t>((cell % 12) * 25 + 10),
                 static_cast<int16_t>((cell / 12) * 25 + 10));
    }
    stoneTo(5, 6, 4, 181, 118, true);
    previews.push_back(capture("PLAY: TAV0 + TAV1", 5));

    // The in-game menu over play, with the score panel.
    composeBoard("TAV5.PCX", "TAV2.PCX");
    copyPage(BoardPage, ComposePage);
    drawSideFigures(5);
    blitRect(SheetPage, 203, 138, 116, 58, ComposePage, 100, 100);
    blitRect(SheetPage, 1, 153, 176, 47, ComposePage, 10, 10);
    drawNumberRight(ComposePage, 54, 100, 22, 42, -1);
    drawNumberRight(ComposePage, 31, 100, 35, 46, -1);
    drawNumberRight(ComposePage, 1234567, 176, 22, 12, -1);
    drawNumberRight(ComposePage, 7654321, 176, 35, 6, -1);
    previews.push_back(capture("MENU: TAV5 + TAV2", 5));

    // The bonus panel after a placement of 52 points at multiplier 3.
    composeBoard("TAV22.PCX", "TAV3.PCX");
    copyPage(BoardPage, ComposePage);
    drawSideFigures(5);
    blitRect(SheetPage, 203, 108, 116, 29, SheetPage, 203, 79);
    drawNumber(SheetPage, 156, 233, 80, 0, -1);
    drawNumber(SheetPage, 1234723, 233, 94, 6, -1);
    blitRect(SheetPage, 203, 0, 116, 108, ComposePage, 10, 10);
    drawText(ComposePage, "(52*3)", 15, 15, 31, -1);
    previews.push_back(capture("BONUS: TAV22 + TAV3", 5));

    // The blocked box over play, with the stone that fits nowhere.
    composeBoard("TAV0.PCX", "TAV24.PCX");
    copyPage(BoardPage, ComposePage);
    fillPage(0, BoxPage);
    loadPccPicture(PicturePage, "BO2.PCC");
    decodePccToRect(PicturePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
    blitRectTransparent(SheetPage, 50, 75, 25, 25, BoxPage, 12, 20);
    blitRectTransparent(BoxPage, 0, 0, 200, 60, ComposePage, 10, 110);
    previews.push_back(capture("BLOCKED: BO2 + TAV24", 5));

    // The main menu as the program fills it in.
    loadPcxPicture(ComposePage, PicturePage, "TAV7.PCX", 0);
    shadowed(3, "LEVEL 127", 250, 8, 31);
    drawText(PicturePage, "<", 28, 14, 31, -1);
    drawText(PicturePage, ">", 129, 61, 31, -1);
    drawNumber(PicturePage, 2, 220, 150, 31, -1);
    drawText(PicturePage, "Kelvarion", 42, 180, 0, -1);
    drawText(PicturePage, "Kelvarion", 40, 178, 10, -1);
    shadowedRight(3, 200, 180, 178, 10);
    shadowedRight(3, 0, 280, 178, 10);
    previews.push_back(capture("MAIN MENU: TAV7 filled in", 3));

    // The quit question over the main menu.
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, "BO3.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
    drawText(BoxPage, "Programm beenden und ...", 15, 80, 31, -1);
    drawText(BoxPage,
             "zur\x81"
             "ck zu diesem ahhh DOS ?",
             15, 90, 31, -1);
    drawText(BoxPage, "STGLAST.DAT", 15, 106, 8, -1);
    blitRectTransparent(BoxPage, 0, 0, PccWidth, PccHeight, PicturePage, 10, 50);
    previews.push_back(capture("CONFIRM: BO3 over TAV7", 3));

    // The level dialog over the main menu.
    loadPcxPicture(ComposePage, PicturePage, "TAV7.PCX", 0);
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, "BO1.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
    blitRectTransparent(BoxPage, 0, 0, 182, 102, PicturePage, 80, 40);
    drawNumberRight(PicturePage, 127, 177, 116, 8, -1);
    previews.push_back(capture("LEVEL DIALOG: BO1 over TAV7", 3));

    // The turn change with both players.
    loadPcxPicture(ComposePage, PicturePage, "TAV17.PCX", 0);
    drawNumberRight(PicturePage, 127, 81, 81, 0, -1);
    drawNumberRight(PicturePage, 127, 80, 80, 10, -1);
    const int16_t figures[2][3] = {{103, 115, 128}, {153, 167, 180}};
    const uint32_t values[2][3] = {{40, 32, 98765}, {72, 0, 1234567890}};
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 3; ++k)
            drawNumberRight(PicturePage, values[p][k], 306, figures[p][k], 31, -1);
    }
    shadowed(3, "FERTIG oder RAUS", 47, 150, 8);
    shadowed(3, "ANNA", 70, 128, 31);
    shadowed(3, "BERTHOLD", 70, 180, 31);
    shadowed(3, "NUN IST ANNA AM ZUG !!!", 100, 80, 31);
    previews.push_back(capture("TURN CHANGE: TAV17 filled in", 3));

    // The result screen with a fresh table.
    loadPcxPicture(ComposePage, BoxPage, "TAV10.PCX", 0);
    shadowed(4, "LEVEL 127", 23, 18, 31);
    const int rows[6] = {80, 91, 103, 116, 130, 145};
    const char* names[6] = {"ANNA",      "Kelvarion", "Kelvarion",
                            "Kelvarion", "Kelvarion", "Kelvarion"};
    const uint32_t scores[6] = {98765, 200, 200, 200, 200, 200};
    for (int i = 0; i < 6; ++i) {
        const uint8_t colour = i == 0 ? 31 : static_cast<uint8_t>(40 + 2 * (i + 1));
        shadowed(4, names[i], 40, rows[i], colour);
        shadowedRight(4, scores[i], 200, rows[i], colour);
        shadowedRight(4, i == 0 ? 72 : 0, 280, rows[i], colour);
    }
    drawText(BoxPage, "ANNA", 40, 190, 31, -1);
    drawNumberRight(BoxPage, 98765, 200, 190, 12, -1);
    drawNumberRight(BoxPage, 0, 280, 190, 42, -1);
    previews.push_back(capture("RESULT: TAV10 filled in", 4));

    // The level information screen.
    loadPcxPicture(ComposePage, SheetPage, "TAV1.PCX", 0);
    loadPcxPicture(ComposePage, PicturePage, "TAV6.PCX", 0);
    drawText(PicturePage, "LEVEL 127  SCORES", 17, 37, 0, -1);
    drawText(PicturePage, "LEVEL 127  SCORES", 15, 35, 31, -1);
    const int infoRows[6] = {50, 61, 73, 86, 100, 115};
    for (int i = 0; i < 6; ++i) {
        drawText(PicturePage, "Kelvarion", 17, static_cast<int16_t>(infoRows[i] + 2), 0, -1);
        drawNumberRight(PicturePage, 200, 142, static_cast<int16_t>(infoRows[i] + 2), 0, -1);
        drawNumberRight(PicturePage, 0, 182, static_cast<int16_t>(infoRows[i] + 2), 0, -1);
    }
    for (int i = 0; i < 6; ++i) {
        const uint8_t colour = static_cast<uint8_t>(13 - 2 * i);
        drawText(PicturePage, "Kelvarion", 15, static_cast<int16_t>(infoRows[i]), colour, -1);
        drawNumberRight(PicturePage, 200, 140, static_cast<int16_t>(infoRows[i]), colour, -1);
        drawNumberRight(PicturePage, 0, 180, static_cast<int16_t>(infoRows[i]), colour, -1);
    }
    stoneTo(3, 2, 3, 200, 15, true);
    stoneTo(3, 4, 1, 230, 25, true);
    stoneTo(3, 6, 5, 260, 35, true);
    drawNumberRight(PicturePage, 98765, 176, 150, 12, -1);
    drawNumberRight(PicturePage, 123456, 176, 160, 6, -1);
    drawNumberRight(PicturePage, 32, 112, 150, 42, -1);
    drawNumberRight(PicturePage, 12, 112, 160, 46, -1);
    drawText(PicturePage, "AM ZUG IST ANNA", 26, 174, 31, -1);
    previews.push_back(capture("LEVEL INFO: TAV6 filled in", 3));

    return previews;
}
