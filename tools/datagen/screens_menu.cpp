// The main menu, the player set-up and the rule screen.
#include <algorithm>
#include <iterator>

#include "datagen/art.h"
#include "datagen/boards.h"
#include "datagen/palette_design.h"
#include "datagen/picture_words.h"
#include "datagen/stone_sets.h"
#include "datagen/style.h"
#include "datagen/text_art.h"
#include "screens/layout.h"

namespace {

// A small gold cup: the level's best result.
void drawTrophy(Canvas& canvas, int x, int y) {
    const uint8_t edge = rampEntry(GoldRamp, 1);
    fillRoundedRect(canvas, x + 2, y, 13, 9, 3, edge);
    fillRoundedRect(canvas, x + 3, y + 1, 11, 7, 2, rampEntry(GoldRamp, 8));
    fillRect(canvas, x + 4, y + 1, 2, 5, rampEntry(GoldRamp, 11));
    fillRing(canvas, x + 2.5, y + 3.5, 1.5, 3.0, edge);
    fillRing(canvas, x + 14.5, y + 3.5, 1.5, 3.0, edge);
    fillRect(canvas, x + 7, y + 9, 3, 3, edge);
    fillRect(canvas, x + 4, y + 12, 9, 3, edge);
    fillRect(canvas, x + 5, y + 13, 7, 1, rampEntry(GoldRamp, 7));
}

// A pawn, the figure of a player, in the given ramp.
void drawPawn(Canvas& canvas, int x, int y, Ramp ramp) {
    const uint8_t edge = rampEntry(NavyRamp, 0);
    fillCircle(canvas, x + 3.5, y + 2.5, 2.6, edge);
    fillPolygon(canvas,
                {{x + 0.0, y + 11.0}, {x + 2.0, y + 4.0}, {x + 5.0, y + 4.0}, {x + 7.0, y + 11.0}},
                edge);
    fillCircle(canvas, x + 3.5, y + 2.5, 1.7, rampEntry(ramp, ramp.count - 2));
    fillPolygon(canvas,
                {{x + 1.0, y + 10.0}, {x + 2.7, y + 5.0}, {x + 4.3, y + 5.0}, {x + 6.0, y + 10.0}},
                rampEntry(ramp, ramp.count / 2 + 1));
}

// The crop of a board background used as a choice in the menu.
void drawBoardChoice(Canvas& canvas, const Canvas& board, int x, int y, int w, int h,
                     const char* name, bool withStones) {
    blitCanvas(canvas, board, 10, 10, w, h, x, y);
    if (withStones) {
        drawStone(canvas, 1, 4, 5, x + 15, y + 15, 25);
        drawStone(canvas, 1, 4, 2, x + 40, y + 15, 25);
    }
    frameRect(canvas, x, y, w, h, rampEntry(GoldRamp, 8));
    frameRect(canvas, x - 1, y - 1, w + 2, h + 2, rampEntry(GoldRamp, 2));
    // The name on a small dark plate in the lower left corner.
    const int tw = textWidth(name);
    const int py = y + h - 11;
    fillRect(canvas, x + 1, py, tw + 6, 10, rampEntry(NavyRamp, 1));
    fillRect(canvas, x + tw + 7, py, 1, 10, rampEntry(GoldRamp, 5));
    fillRect(canvas, x + 1, py - 1, tw + 7, 1, rampEntry(GoldRamp, 5));
    drawShadowLabel(canvas, name, x + 4, py + 1, rampEntry(CreamRamp, 7), Black);
}

}  // namespace

Canvas drawMainMenu(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawBackdrop(canvas, 700);

    // ---- stone sets: four columns under their click zones; the program
    // marks the chosen one with "<" right of its number.
    // One column wider than the stone sets need, so that the last marker's
    // field ends inside the gold border.
    drawPanel(canvas, 1, 1, 120, 165);
    drawCentredLabel(canvas, words.stoneSet, 59, 4, rampEntry(GoldRamp, 10), Black);
    const char* numbers[4] = {"1", "2", "3", "4"};
    for (int set = 1; set <= 4; ++set) {
        const Zone& column = MenuStoneSetZones[set - 1];
        const int left = column.left;
        const int width = column.width();
        // Number of the set over the middle of its column; the marker goes
        // to its right, at the end of the same little field, which keeps two
        // clean pixels round the marker's place; a gold line parts the
        // fields.
        // The last field stops inside the panel's gold border, and the gold
        // lines stay two rows under the heading's letters.
        const Zone marker = fieldZone(MenuStoneSetMarkers[set - 1]);
        const int fieldLeft = set == 1 ? left : left + 2;
        const int fieldRight = std::min(marker.right + 3, 118);
        drawDarkField(canvas, fieldLeft, marker.top - 3, fieldRight + 1 - fieldLeft,
                      marker.height() + 5);
        if (set > 1) fillRect(canvas, left + 1, 14, 1, 10, rampEntry(GoldRamp, 8));
        drawShadowLabel(canvas, numbers[set - 1], left + width / 2 - 3, 13, rampEntry(GoldRamp, 10),
                        Black);
        // The column with one stone of each colour and pattern, above the
        // panel's lower border.
        const Zone& stones = MenuStoneSetColumns[set - 1];
        drawDarkField(canvas, stones.left, stones.top, stones.width(), stones.height());
        const int stoneX = left + (width - 19) / 2;
        for (int k = 1; k <= 6; ++k) {
            drawStone(canvas, set, k, k, stoneX, 27 + (k - 1) * 23, 19);
        }
    }

    // ---- title in the middle.
    drawPanel(canvas, 121, 1, 113, 44);
    drawColourHeading(canvas, "STEINE", 177, 8, 2);
    drawGoldRule(canvas, 127, 27, 100);
    drawCentredLabel(canvas, words.mainMenu, 177, 32, rampEntry(CreamRamp, 7), Black);

    // ---- board backgrounds: the program marks the chosen one with ">" left
    // of it. Each thumbnail lies beside its marker, the marker's point well
    // inside it and none of the marker beside another thumbnail, and within
    // its click zone (the zones leave it a row or two at the ends).
    drawPanel(canvas, 121, 48, 91, 118);
    drawCentredLabel(canvas, words.board, 171, 51, rampEntry(GoldRamp, 10), Black);
    drawDarkField(canvas, 125, 58, 12, 107);
    const Canvas boards[3] = {drawWoodBoard(), drawMarbleBoard(), drawFeltBoard()};
    const char* boardNames[3] = {words.wood, words.marble, words.felt};
    for (int k = 0; k < 3; ++k) {
        const Zone& thumb = MenuBoardThumbnails[k];
        drawBoardChoice(canvas, boards[k], thumb.left, thumb.top, thumb.width(), thumb.height(),
                        boardNames[k], k == 0);
    }

    // ---- the two-player summary at x 217..231, y 63..82, and the player
    // count: "1" at (220, 124) or "2" at (220, 150).
    drawPanel(canvas, 214, 48, 20, 118);
    drawZoneButton(canvas, MenuSummaryZone, 0, 0, "", 1, 0);
    drawPawn(canvas, 218, 67, GoldRamp);
    drawPawn(canvas, 224, 70, GreyRamp);
    drawGem(canvas, 224, 56, 3);
    drawGem(canvas, 224, 93, 2);
    // One pawn over the one-player place, two over the two-player place.
    drawPawn(canvas, 220, 107, GoldRamp);
    drawDarkField(canvas, 217, 121, 12, 14);
    drawPawn(canvas, 217, 136, GoldRamp);
    drawPawn(canvas, 224, 136, GreyRamp);
    drawDarkField(canvas, 217, 149, 12, 14);

    // ---- level caption "LEVEL n" at (250, 8), then the four big buttons.
    drawPanel(canvas, 237, 1, 81, 44);
    drawDarkField(canvas, 242, 5, 71, 17);
    drawZoneButton(canvas, MenuOptionsZone, 0, 0, words.options, 1, 2);
    drawZoneButton(canvas, MenuStartZone, 0, 0, "START", 2, 3);
    drawZoneButton(canvas, MenuRulesZone, 0, 0, words.rules, 2, 0);
    drawZoneButton(canvas, MenuLevelZone, 0, 0, "LEVEL", 2, 0);
    drawZoneButton(canvas, MenuQuitZone, 0, 0, words.quit, 2, 1);

    // ---- best result of the level: name at (40, 178), score ending at
    // x 180, stones ending at x 280, drawn in light green.
    drawPanel(canvas, 1, 167, 314, 31);
    // A flat dark band: two clean rows round the figures, under the headings.
    fillRect(canvas, 34, 176, 276, 20, rampEntry(NavyRamp, 1));
    drawTrophy(canvas, 12, 177);
    drawShadowLabel(canvas, words.record, 40, 169, rampEntry(GoldRamp, 9), Black);
    drawShadowLabel(canvas, words.score, 145, 169, rampEntry(GoldRamp, 9), Black);
    drawShadowLabel(canvas, words.stonesLaid, 245, 169, rampEntry(GoldRamp, 9), Black);
    return canvas;
}

namespace {

// The options screen: a row per option with its label and the dark field
// its value is drawn in (the volume's between its two buttons), and the
// way back; `rows` counts the rows the game shows there.
Canvas drawOptions(const PictureWords& words, int rows, uint32_t seed) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawBackdrop(canvas, seed);
    drawPanel(canvas, 70, 1, 180, 22);
    drawGoldHeading(canvas, words.options, 160, 4, 2);

    const int bottom = optionRowY(rows - 1) + OptionRowHeight + 3;
    drawPanel(canvas, 6, 24, 308, bottom - 24);
    // The values lie in one dark column, clean a row above and below each;
    // the volume's buttons sit in it beside its number.
    const int columnLeft = OptionVolumeDownZone.left - 3;
    const int columnTop = OptionRowTop - 3;
    drawDarkField(canvas, columnLeft, columnTop, 304 - columnLeft, bottom - 2 - columnTop);
    for (int row = 0; row < rows; ++row) {
        const int y = optionRowY(row);
        // Every other label a shade darker, so that the eye follows a label
        // to its value.
        if (row % 2 == 1) {
            fillRect(canvas, 12, y, columnLeft - 16, OptionRowHeight, rampEntry(NavyRamp, 3));
        }
        drawShadowLabel(canvas, words.optionRows[row], 18, y + 1, rampEntry(CreamRamp, 7), Black);
        if (static_cast<OptionRow>(row) == OptionRow::Volume) {
            drawZoneButton(canvas, OptionVolumeDownZone, 0, 0, "-", 1, 0);
            drawZoneButton(canvas, OptionVolumeUpZone, 0, 0, "+", 1, 0);
        } else {
            drawGem(canvas, OptionVolumeDownZone.left + 7, y + 4, 2);
        }
    }
    drawZoneButton(canvas, OptionsBackZone, 0, 0, words.back, 1, 1);
    return canvas;
}

}  // namespace

Canvas drawWindowOptions(const PictureWords& words) {
    return drawOptions(words, OptionRowCount, 1000);
}

Canvas drawBrowserOptions(const PictureWords& words) {
    return drawOptions(words, PlayOptionRowCount, 1000);
}

Canvas drawPlayerSetup(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawBackdrop(canvas, 900);
    // Where "SPIELER 2" (10, 22) and "ABBRUCH MIT RETURN !" (10, 33) are
    // typed for the second name: kept dark and clear.
    // The game's name at the upper right.
    drawPanel(canvas, 178, 6, 134, 40);
    drawColourHeading(canvas, "STEINE", 245, 14, 3);

    // The prompt.
    drawPanel(canvas, 30, 62, 260, 90);
    drawGoldHeading(canvas, words.whatsYourName, 160, 72, 2);
    drawGoldRule(canvas, 50, 94, 220);
    drawCentredLabel(canvas, words.pleaseTypeYourName, 160, 103, rampEntry(CreamRamp, 7), Black);
    drawCentredLabel(canvas, words.andPressReturn, 160, 115, rampEntry(CreamRamp, 7), Black);
    drawCentredLabel(canvas, words.nameCharacters, 160, 131, rampEntry(GoldRamp, 8), Black);
    // Stones as ornaments at the sides of the prompt.
    drawStone(canvas, 1, 1, 5, 4, 80, 21);
    drawStone(canvas, 1, 4, 5, 4, 104, 21);
    drawStone(canvas, 1, 2, 3, 295, 80, 21);
    drawStone(canvas, 1, 3, 3, 295, 104, 21);

    // The name is typed right-aligned ending at x 180 on row 180, the cursor
    // right of it at x 182.
    drawPanel(canvas, 46, 170, 200, 26);
    drawShadowLabel(canvas, "NAME:", 56, 180, rampEntry(GoldRamp, 10), Black);
    drawDarkField(canvas, 110, 175, 86, 17);
    drawArrow(canvas, 222, 183, 5, 3, rampEntry(GoldRamp, 9), rampEntry(GoldRamp, 1));
    return canvas;
}

Canvas drawRuleScreen(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawBackdrop(canvas, 800);
    // The example cross: middle (75, 50), left (50, 50), up (75, 25),
    // right (100, 50), down (75, 75), on a piece of wooden board.
    const Canvas wood = drawWoodBoard();
    drawPanel(canvas, 45, 20, 85, 85);
    blitCanvas(canvas, wood, 0, 0, 75, 75, 50, 25);
    // A light well around the middle cell, where the new stone lands.
    frameRect(canvas, 74, 49, 27, 27, rampEntry(GoldRamp, 10));

    // Heading and the rule in short, right of the example.
    drawGoldHeading(canvas, words.theRules, 226, 14, 2);
    drawGoldRule(canvas, 150, 33, 152);
    int y = 40;
    for (const char* line : words.ruleSummary) {
        if (line[0] != '\0') {
            drawShadowLabel(canvas, line, 146, y, rampEntry(CreamRamp, 7), Black);
        }
        y += line[0] != '\0' ? 9 : 5;
    }
    // The explanation is typed into RuleLines, centred, across nearly the
    // whole width; below follow the line of the highest score and the hint
    // how to go on, without a rule between them, which the three rows leave
    // no room for. All of them lie on deep navy, dark enough for the green
    // hint. The band runs to the edges on purpose: a gold
    // line on top and no frame at the sides or the bottom, which the texts'
    // ground leaves no room for.
    fillRect(canvas, 0, 114, 320, 1, rampEntry(GoldRamp, 3));
    fillRect(canvas, 0, 115, 320, 1, rampEntry(GoldRamp, 8));
    fillRect(canvas, 0, 116, 320, 1, rampEntry(GoldRamp, 2));
    fillRect(canvas, 0, 117, 320, 200 - 117, rampEntry(NavyRamp, 1));
    return canvas;
}
