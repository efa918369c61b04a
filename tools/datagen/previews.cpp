// Composed previews for the contact sheet: the pictures combined the way the
// program combines them (stones on a board, the figures of play, the menu
// over play, the cut-outs over the main menu) and every screen filled in
// with the longest texts the program draws on it, drawn with the game's own
// kit, so that a reviewer sees the worst case.
#include "datagen/previews.h"

#include "datagen/text_places.h"
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "screens/layout.h"
#include "screens/target_frame.h"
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

// Draws the placed text's sample the way the program draws it: its shadow
// in colour 0 first, then the text. The picture lies at (placeX, placeY).
void drawPlaced(PageId page, const PlacedText& text, int placeX, int placeY) {
    const int x = sampleLeft(text) + placeX;
    const int y = text.field.y - text.offsetY + placeY;
    const ShadowOffset shadow = text.field.shadow;
    if (shadow.dx != 0 || shadow.dy != 0) {
        drawText(page, text.sample.c_str(), static_cast<int16_t>(x + shadow.dx),
                 static_cast<int16_t>(y + shadow.dy), 0, -1);
    }
    drawText(page, text.sample.c_str(), static_cast<int16_t>(x), static_cast<int16_t>(y),
             text.colour, -1);
}

using PlacedTexts = std::vector<PlacedText>;

// Draws every sample of the screen that lies on the picture, the picture at
// (placeX, placeY).
void drawScreenTexts(const PlacedTexts& texts, PageId page, const std::string& screen,
                     const std::string& picture, int placeX, int placeY) {
    for (const PlacedText& text : texts) {
        if (screen == text.screen && picture == text.picture) {
            drawPlaced(page, text, placeX, placeY);
        }
    }
}

// Where a cut-out is shown on the screen.
struct CutoutPlace {
    const char* picture;
    int16_t x;
    int16_t y;
};
constexpr CutoutPlace CutoutPlaces[] = {{"BO1.PCC", LevelDialogX, LevelDialogY},
                                        {"BO3.PCC", ConfirmBoxX, ConfirmBoxY},
                                        {"BO4.PCC", NoticeBoxX, NoticeBoxY}};

// The cut-out with the screen's texts over what page 3 holds, where the
// program shows it.
void cutoutOver(const PlacedTexts& texts, const std::string& screen, const std::string& picture) {
    int16_t x = 0;
    int16_t y = 0;
    for (const CutoutPlace& place : CutoutPlaces) {
        if (picture == place.picture) {
            x = place.x;
            y = place.y;
        }
    }
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, picture.c_str());
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
    drawScreenTexts(texts, BoxPage, screen, picture, 0, 0);
    blitRectTransparent(BoxPage, 0, 0, PccWidth, PccHeight, PicturePage, x, y);
}

// The screen's picture filled in with its longest texts in page 3: a cut-out
// over the main menu, a raw picture over black; a file screen that asks
// with its confirmation box over it.
void composeScreen(const PlacedTexts& texts, const std::string& screen,
                   const std::string& picture) {
    const std::string extension = picture.substr(picture.size() - 4);
    if (extension == ".PCX") {
        loadPcxPicture(ComposePage, PicturePage, picture.c_str(), 0);
        drawScreenTexts(texts, PicturePage, screen, picture, 0, 0);
    } else if (extension == ".PIC") {
        fillPage(0, PicturePage);
        loadRawPicture(PicturePage, picture.c_str());
        drawScreenTexts(texts, PicturePage, screen, picture, 0, 0);
    } else {
        loadPcxPicture(ComposePage, PicturePage, "TAV7.PCX", 0);
        cutoutOver(texts, screen, picture);
    }
    if (screen == "SAVE: ASKED") cutoutOver(texts, "CONFIRM: SAVE", "BO3.PCC");
    if (screen == "LOAD: ASKED") cutoutOver(texts, "CONFIRM: LOAD", "BO3.PCC");
}

// The stone sheet's and the screen's samples of a play preview.
void drawPlayTexts(const PlacedTexts& texts, const char* screen, const char* picture) {
    for (const PlacedText& text : texts) {
        if (std::string(screen) == text.screen && std::string(picture) == text.picture) {
            drawPlaced(ComposePage, text, text.offsetX, text.offsetY);
        }
    }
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

Preview capture(const std::string& name, PageId page) {
    Preview preview{name, {}};
    preview.pixels.assign(surfaceOf(page), surfaceOf(page) + SurfaceBytes);
    return preview;
}

// The screens filled in by drawScreenTexts, in the order of placedTexts.
std::vector<std::string> filledScreens(const PlacedTexts& texts) {
    std::vector<std::string> screens;
    for (const PlacedText& text : texts) {
        const std::string screen = text.screen;
        if (screen == "PLAY" || screen == "SCORE PANEL" || screen == "BONUS") continue;
        if (screens.empty() || screens.back() != screen) screens.push_back(screen);
    }
    return screens;
}

// The picture a screen's texts lie on.
std::string pictureOf(const PlacedTexts& texts, const std::string& screen) {
    for (const PlacedText& text : texts) {
        if (screen == text.screen) return text.picture;
    }
    return {};
}

}  // namespace

std::vector<Preview> composePreviews(Language language) {
    const PlacedTexts& texts = placedTexts(language);
    std::vector<Preview> previews;

    // Play: the floating stone over its target frame, hint marks and the
    // four side figures.
    composeBoard("TAV0.PCX", "TAV1.PCX");
    copyPage(BoardPage, ComposePage);
    drawPlayTexts(texts, "PLAY", "TAV0.PCX");
    for (int cell : {3, 15, 40}) {
        blitRect(SheetPage, HintMarkX, HintMarkY, HintMarkSize, HintMarkSize, ComposePage,
                 static_cast<int16_t>((cell % 12) * 25 + HintMarkOffset),
                 static_cast<int16_t>((cell / 12) * 25 + HintMarkOffset));
    }
    constexpr int16_t StoneX = 181, StoneY = 118;
    drawTargetFrame(ComposePage, CellSize * ((StoneX + TargetOffsetX) / CellSize),
                    CellSize * ((StoneY + TargetOffsetY) / CellSize));
    stoneTo(5, 6, 4, StoneX, StoneY, true);
    previews.push_back(capture("PLAY: TAV0 + TAV1", 5));

    // The in-game menu over play, with the score panel.
    composeBoard("TAV5.PCX", "TAV2.PCX");
    copyPage(BoardPage, ComposePage);
    drawPlayTexts(texts, "PLAY", "TAV5.PCX");
    blitRect(SheetPage, MenuBoxX, MenuBoxY, MenuBoxW, MenuBoxH, ComposePage, MenuBoxScreenX,
             MenuBoxScreenY);
    blitRect(SheetPage, ScorePanelX, ScorePanelY, ScorePanelW, ScorePanelH, ComposePage,
             ScorePanelScreenX, ScorePanelScreenY);
    drawPlayTexts(texts, "SCORE PANEL", "TAV2.PCX");
    previews.push_back(capture("MENU: TAV5 + TAV2", 5));

    // The bonus panel: its number field filled in on the sheet, the panel
    // shown, the case drawn over it.
    composeBoard("TAV22.PCX", "TAV3.PCX");
    copyPage(BoardPage, ComposePage);
    drawPlayTexts(texts, "PLAY", "TAV22.PCX");
    blitRect(SheetPage, BonusStripX, BonusStripY, BonusPanelW, BonusStripH, SheetPage, BonusPanelX,
             BonusFieldY);
    for (const PlacedText& text : texts) {
        if (std::string("BONUS") == text.screen && std::string("TAV3.PCX") == text.picture &&
            text.offsetX == 0) {
            drawPlaced(SheetPage, text, 0, 0);
        }
    }
    blitRect(SheetPage, BonusPanelX, BonusPanelY, BonusPanelW, BonusPanelH, ComposePage,
             BonusPanelScreenX, BonusPanelScreenY);
    for (const PlacedText& text : texts) {
        if (std::string("BONUS") == text.screen && std::string("TAV3.PCX") == text.picture &&
            text.offsetX != 0) {
            drawPlaced(ComposePage, text, text.offsetX, text.offsetY);
        }
    }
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

    // Every other screen with the longest texts the program draws on it.
    loadPcxPicture(ComposePage, SheetPage, "TAV1.PCX", 0);
    for (const std::string& screen : filledScreens(texts)) {
        const std::string picture = pictureOf(texts, screen);
        composeScreen(texts, screen, picture);
        if (screen == "LEVEL INFO") {
            stoneTo(PicturePage, 2, 3, 200, 15, true);
            stoneTo(PicturePage, 4, 1, 230, 25, true);
            stoneTo(PicturePage, 6, 5, 260, 35, true);
        }
        previews.push_back(capture(screen + ": " + picture.substr(0, picture.size() - 4), 3));
    }
    return previews;
}
