// The level information screen and the screens for saving and loading.
#include "datagen/art.h"
#include "datagen/palette_design.h"
#include "datagen/picture_words.h"
#include "datagen/stone_sets.h"
#include "datagen/style.h"
#include "datagen/text_art.h"
#include "screens/layout.h"

namespace {

void labelEndingAt(Canvas& canvas, const char* text, int rightX, int y, uint8_t colour) {
    drawShadowLabel(canvas, text, rightX - textWidth(text) - 1, y, colour, Black);
}

// A floppy disk, the sign of the saved games.
void drawDisk(Canvas& canvas, int x, int y, int size) {
    const uint8_t edge = rampEntry(NavyRamp, 0);
    fillRoundedRect(canvas, x, y, size, size, 2, edge);
    bevelGradientBox(canvas, x + 1, y + 1, size - 2, size - 2, TealRamp, 6, 3, 1, false);
    // Metal shutter and label.
    const int s = size / 6;
    bevelBox(canvas, x + 2 * s, y + 1, 2 * s + 2, 2 * s, GreyRamp, 11, 1, false);
    fillRect(canvas, x + 3 * s, y + 2, s / 2 + 1, 2 * s - 2, rampEntry(GreyRamp, 4));
    bevelBox(canvas, x + s, y + 3 * s + 1, 4 * s, 3 * s - 2, CreamRamp, 6, 1, false);
    for (int k = 0; k < 3; ++k) {
        fillRect(canvas, x + s + 2, y + 3 * s + 3 + k * (s - 1), 4 * s - 4, 1,
                 rampEntry(CreamRamp, 2));
    }
}

// The shared layout of the save and load screens, in the main menu's style.
// The program draws its two choices at (40, 50) and (40, 70) with their
// level numbers ending at x 270, takes a click between y 47 and 61 or 70
// and 81 anywhere across, and draws "ABBRUCH RECHTE MAUSTASTE" at (30, 170)
// in dark grey. Both choices are wide buttons over their bands, each with a
// sunken field for its line that keeps two clean pixels round it.
void drawFileScreen(Canvas& canvas, const PictureWords& words, const char* heading, bool saving) {
    drawBackdrop(canvas, saving ? 1500 : 1600);
    drawPanel(canvas, 4, 4, 312, 32);
    drawGoldHeading(canvas, heading, 160, 12, 2);
    drawDisk(canvas, 14, 9, 22);
    drawDisk(canvas, 284, 9, 22);

    for (const Zone& button : FileButtons) {
        drawButton(canvas, button.left, button.top, button.width(), button.height(), "", 1, 0);
    }
    for (int k = 0; k < 2; ++k) {
        const Zone line = fieldZone(FileChoices[k]);
        drawDarkField(canvas, line.left - 6, line.top - 4, 276 - (line.left - 6),
                      line.height() + 7);
        drawArrow(canvas, 20, line.top + 4, 5, 1, rampEntry(GoldRamp, 10), rampEntry(GoldRamp, 1));
        drawGem(canvas, 295, line.top + 4, 3);
    }

    // The notes: the program's own at (20, 100) and (20, 110) when saving,
    // one that holds whether or not a game is offered when loading, in
    // two lines that a confirmation box (x 10..205) covers whole.
    drawPanel(canvas, 10, 91, 300, 36);
    if (!saving) {
        drawShadowLabel(canvas, words.loadReplaces, 20, 100, rampEntry(CreamRamp, 7), Black);
        drawShadowLabel(canvas, words.loadReplacesRest, 20, 110, rampEntry(CreamRamp, 7), Black);
    }

    // What a saved game holds, with a stone of each colour.
    drawPanel(canvas, 10, 132, 300, 26);
    drawShadowLabel(canvas, words.saveHolds, 20, 141, rampEntry(GoldRamp, 10), Black);
    for (int c = 1; c <= 6; ++c) {
        drawStone(canvas, 1, c, c, 206 + (c - 1) * 16, 137, 14);
    }

    // The way out, dark grey lettering on a light plate, and the mouse.
    drawPanel(canvas, 20, 162, 176, 24);
    drawLightField(canvas, 24, 166, 168, 16);
    drawMouseIcon(canvas, 200, 168, 1);
    drawDisk(canvas, 284, 164, 22);
}

}  // namespace

Canvas drawLevelInfo(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawBackdrop(canvas, 1400);
    // The three fields at the top, y 11..24: clear the table (x 13..71),
    // save (x 75..132), load (x 137..194).
    drawZoneButton(canvas, InfoClearZone, 0, 0, words.clear, 1, 1);
    drawZoneButton(canvas, InfoSaveZone, 0, 0, words.save, 1, 2);
    drawZoneButton(canvas, InfoLoadZone, 0, 0, words.load, 1, 2);

    // The table: "LEVEL n  SCORES" at (15, 35), rows from y 50 to 115, name
    // at x 15, score ending at x 140, stones laid ending at x 180.
    // The title names the scores; the heading of the stones laid stands on
    // the title's row, over its column.
    drawDarkField(canvas, 9, 31, 181, 97);
    labelEndingAt(canvas, words.stonesLaid, 185, 35, rampEntry(GoldRamp, 9));
    drawGoldRule(canvas, 13, 46, 173);

    // The next three stones at (200, 15), (230, 25), (260, 35).
    drawPanel(canvas, 196, 8, 94, 66);
    fillRect(canvas, 199, 11, 88, 60, rampEntry(FeltRamp, 3));
    for (int j = 11; j < 71; ++j) {
        for (int i = 199; i < 287; ++i) {
            if (hashPoint(i, j, 1401) % 5 == 0) setPixel(canvas, i, j, rampEntry(FeltRamp, 4));
        }
    }
    // Right of x 205, where a confirmation box over this screen ends.
    drawShadowLabel(canvas, words.nextStones, 207, 62, rampEntry(CreamRamp, 7), Black);

    // Notes at the right.
    drawPanel(canvas, 200, 86, 112, 64);
    drawShadowLabel(canvas, words.saveAndLoad, 206, 92, rampEntry(CreamRamp, 7), Black);
    drawShadowLabel(canvas, words.onlyWhenYou, 206, 102, rampEntry(CreamRamp, 7), Black);
    drawShadowLabel(canvas, words.playAlone, 206, 112, rampEntry(CreamRamp, 7), Black);
    drawGoldRule(canvas, 206, 124, 100);
    drawMouseIcon(canvas, 206, 130, 1);
    drawShadowLabel(canvas, words.back, 220, 134, rampEntry(GoldRamp, 9), Black);

    // The player's figures: score ending at x 176 and stones ending at x 112,
    // on rows 150 (now) and 160 (best); "AM ZUG IST ..." at (26, 174).
    drawPanel(canvas, 6, 134, 186, 62);
    labelEndingAt(canvas, words.stonesLeft, 113, 139, rampEntry(GoldRamp, 9));
    labelEndingAt(canvas, words.score, 177, 139, rampEntry(GoldRamp, 9));
    drawShadowLabel(canvas, words.now, 14, 150, rampEntry(CreamRamp, 7), Black);
    drawShadowLabel(canvas, words.bestValue, 14, 160, rampEntry(CreamRamp, 7), Black);
    drawDarkField(canvas, 96, 146, 84, 25);
    drawDarkField(canvas, 20, 171, 164, 14);
    drawStone(canvas, 1, 1, 4, 270, 172, 21);
    drawStone(canvas, 1, 2, 4, 292, 172, 21);
    drawStone(canvas, 1, 3, 2, 248, 172, 21);
    return canvas;
}

Canvas drawSaveScreen(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawFileScreen(canvas, words, words.saveGame, true);
    return canvas;
}

Canvas drawLoadScreen(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawFileScreen(canvas, words, words.loadGame, false);
    return canvas;
}

Canvas drawTwoPlayerRefusal(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawBackdrop(canvas, 1700);
    drawPanel(canvas, 30, 40, 260, 120);
    drawGoldHeading(canvas, words.pleaseNote, 160, 52, 2);
    drawGoldRule(canvas, 50, 72, 220);
    drawCentredLabel(canvas, words.refusalOnlyWhen, 160, 84, rampEntry(CreamRamp, 7), Black);
    drawCentredLabel(canvas, words.refusalOnlyAlone, 160, 96, rampEntry(CreamRamp, 7), Black);
    drawCentredLabel(canvas, words.refusalBoardStays, 160, 112, rampEntry(GoldRamp, 8), Black);
    drawMouseIcon(canvas, 84, 134, 0);
    drawShadowLabel(canvas, words.refusalGoOn, 100, 137, rampEntry(CreamRamp, 7), Black);
    drawDisk(canvas, 14, 150, 36);
    drawStone(canvas, 1, 4, 2, 270, 10, 25);
    drawStone(canvas, 1, 1, 2, 244, 10, 25);
    return canvas;
}
