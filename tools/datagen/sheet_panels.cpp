#include "datagen/sheet_panels.h"

#include <algorithm>

#include "datagen/palette_design.h"
#include "datagen/picture_words.h"
#include "datagen/stone_sets.h"
#include "datagen/style.h"
#include "datagen/text_art.h"

namespace {

// Amber of the standard hue ramp: far from wood, marble and felt alike.
const uint8_t HintGold = 43;

// Right-aligned label ending at x (as the program aligns its numbers).
void labelEndingAt(Canvas& canvas, const char* text, int rightX, int y, uint8_t colour) {
    drawShadowLabel(canvas, text, rightX - textWidth(text) - 1, y, colour, Black);
}

// The 116 x 29 number field of the bonus panel: the panel's lower frame, a
// gold plate for the points just credited (black, row 80; the plate reaches
// two rows up into the panel itself) and a deep navy plate for the new score
// (amber, row 94), both starting at x 30 of the panel.
constexpr int BonusPlateLeft = 4;
constexpr int BonusPlateWidth = BonusPanelW - 8;
constexpr int BonusScoreRow = 13;  // the first row of the navy plate

Canvas bonusField() {
    Canvas field = makeCanvas(BonusPanelW, BonusStripH, 0);
    // Continue the panel frame: outer dark gold, inner light gold, the navy face.
    fillRect(field, 0, 0, BonusPanelW, BonusStripH, rampEntry(NavyRamp, 4));
    fillRect(field, 0, 0, 1, BonusStripH, rampEntry(GoldRamp, 3));
    fillRect(field, 1, 0, 1, BonusStripH - 1, rampEntry(GoldRamp, 8));
    fillRect(field, BonusPanelW - 1, 0, 1, BonusStripH, rampEntry(GoldRamp, 3));
    fillRect(field, BonusPanelW - 2, 0, 1, BonusStripH - 1, rampEntry(GoldRamp, 8));
    fillRect(field, 0, BonusStripH - 1, BonusPanelW, 1, rampEntry(GoldRamp, 3));
    fillRect(field, 1, BonusStripH - 2, BonusPanelW - 2, 1, rampEntry(GoldRamp, 8));
    setPixel(field, 1, BonusStripH - 2, rampEntry(GoldRamp, 6));
    setPixel(field, BonusPanelW - 2, BonusStripH - 2, rampEntry(GoldRamp, 5));
    // The gold plate, flat so that the hint mark inside the strip vanishes
    // in it, and under it the navy plate, framed in gold.
    fillRect(field, BonusPlateLeft, 0, BonusPlateWidth, BonusScoreRow - 1, HintGold);
    fillRect(field, BonusPlateLeft, BonusScoreRow - 1, BonusPlateWidth, 1, rampEntry(GoldRamp, 3));
    fillRect(field, BonusPlateLeft, BonusScoreRow, BonusPlateWidth, BonusStripH - 3 - BonusScoreRow,
             rampEntry(NavyRamp, 1));
    // "+" before the credited points, "=" before the new score.
    drawLabel(field, "+", 20, 1, Ink);
    drawLabel(field, "=", 20, 15, rampEntry(CreamRamp, 7));
    drawHintMark(field, HintMarkX - BonusStripX, HintMarkY - BonusStripY);
    return field;
}

}  // namespace

void drawHintMark(Canvas& canvas, int x, int y) {
    // A solid square of bright gold: it stands out on wood, marble and felt
    // alike, and it vanishes into the bonus panel's gold number field, which
    // shows it wherever the clean strip is copied over the field.
    fillRect(canvas, x, y, HintMarkSize, HintMarkSize, HintGold);
}

void drawScorePanel(Canvas& canvas, const PictureWords& words, int x, int y) {
    const int w = ScorePanelW;
    const int h = ScorePanelH;
    drawFlatPanel(canvas, x, y, w, h);
    // Panel coordinates of the figures: the screen ones less (10, 10).
    // Column headings over the figures.
    labelEndingAt(canvas, words.stonesLeft, x + 92, y + 2, rampEntry(GoldRamp, 9));
    labelEndingAt(canvas, words.score, x + 168, y + 2, rampEntry(GoldRamp, 9));
    // Row names.
    drawShadowLabel(canvas, words.now, x + 6, y + 12, rampEntry(CreamRamp, 7), Black);
    drawShadowLabel(canvas, words.bestValue, x + 6, y + 25, rampEntry(CreamRamp, 7), Black);
    // Dark fields under the four figures.
    drawDarkField(canvas, x + 64, y + 10, 30, 12);
    drawDarkField(canvas, x + 64, y + 23, 30, 12);
    drawDarkField(canvas, x + 100, y + 10, 70, 12);
    drawDarkField(canvas, x + 100, y + 23, 70, 12);
}

void drawBonusPanel(Canvas& canvas, int x, int y) {
    const int w = BonusPanelW;
    const int h = BonusPanelH;
    drawFlatPanel(canvas, x, y, w, h);
    // Field for the "(points*multiplier)" text at (5, 5).
    drawDarkField(canvas, x + 3, y + 3, w - 6, 12);
    // A burst of light behind the heading.
    for (int j = 17; j < 77; ++j) {
        for (int i = 3; i < w - 3; ++i) {
            const int dx = i - w / 2;
            const int dy = (j - 44) * 2;
            const int d2 = dx * dx + dy * dy;
            // Sixteen rays round the centre.
            const bool ray = static_cast<int>(angleOf(dx, dy) * 8 / Pi) % 2 == 0;
            int level16 = 5 * 16 - d2 / 70;
            if (ray) level16 += 14;
            if (level16 < 0) level16 = 0;
            setPixel(canvas, x + i, y + j, rampColour(WineRamp, level16, x + i, y + j));
        }
    }
    drawHeading(canvas, "BONUS", x + w / 2, y + 28, 3, GoldRamp, 11, 5, rampEntry(WineRamp, 0),
                rampEntry(WineRamp, 0), true);
    drawCentredLabel(canvas, "MULTI + 1", x + w / 2, y + 61, rampEntry(CreamRamp, 7),
                     rampEntry(WineRamp, 0));
    drawGem(canvas, x + 14, y + 64, 3);
    drawGem(canvas, x + w - 15, y + 64, 3);
    // The gold plate of the number field begins two rows higher.
    fillRect(canvas, x + BonusPlateLeft, y + BonusFieldY - 2, BonusPlateWidth, 2, HintGold);
    const Canvas field = bonusField();
    blitCanvas(canvas, field, 0, 0, w, BonusStripH, x, y + BonusFieldY);
    blitCanvas(canvas, field, 0, 0, w, BonusStripH, x, y + BonusPanelH);
}

void drawMenuBox(Canvas& canvas, const PictureWords& words, int x, int y) {
    drawFlatPanel(canvas, x, y, MenuBoxW, MenuBoxH);
    // Items where InGameMenuButtons has them on the screen, the box shown at
    // (MenuBoxScreenX, MenuBoxScreenY): inside their click zones and two
    // pixels apart, room for the focus frame round each.
    const char* labels[7] = {words.menuRestart, words.endGame, words.hints,       "INFO",
                             words.playOn,      words.picture, words.changePlayer};
    const int accents[7] = {1, 1, 0, 0, 2, 0, 3};
    for (int k = 0; k < 7; ++k) {
        const Zone& b = InGameMenuButtons[k];
        drawButton(canvas, x + b.left - MenuBoxScreenX, y + b.top - MenuBoxScreenY, b.width(),
                   b.height(), labels[k], 1, accents[k]);
    }
}

void drawTakeBackSlices(Canvas& canvas, const PictureWords& words) {
    Canvas row = makeCanvas(TakeBackRowW, TakeBackRowH, 0);
    drawButton(row, 0, 0, TakeBackRowW, TakeBackRowH, words.takeBack, 1, 3);
    for (int k = 0; k < TakeBackSlices; ++k) {
        const int from = k * TakeBackSliceW;
        const int width = std::min<int>(TakeBackSliceW, TakeBackRowW - from);
        blitCanvas(canvas, row, from, 0, width, TakeBackRowH, TakeBackSliceX,
                   TakeBackSliceY + k * TakeBackSliceStep);
    }
}
