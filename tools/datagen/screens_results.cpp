// The result screens with the level's high-score table, the picture screen,
// and the two-player screens (turn change and summary).
#include <algorithm>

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

// The common layout of both result screens. The program draws "LEVEL n"
// (ResultCaption), six table rows (ResultRowY: name, score, stones laid) and
// the player's line (name, score, stones left) just above the bottom edge:
// it lies on a bar across the bottom, so that no frame crosses the line.
void drawResultLayout(Canvas& canvas, const PictureWords& words, const char* heading,
                      const char* line) {
    drawBackdrop(canvas, 1000);
    drawPanel(canvas, 4, 4, 312, 44);
    drawDarkField(canvas, 17, 13, 72, 20);
    drawGoldHeading(canvas, heading, 205, 11, 2);
    drawCentredLabel(canvas, line, 205, 33, rampEntry(CreamRamp, 7), Black);

    drawPanel(canvas, 26, 54, 268, 107);
    drawCentredLabel(canvas, words.highScores, 160, 58, rampEntry(GoldRamp, 10), Black);
    drawShadowLabel(canvas, "NAME", 40, 67, rampEntry(GoldRamp, 8), Black);
    labelEndingAt(canvas, words.score, 201, 67, rampEntry(GoldRamp, 8));
    labelEndingAt(canvas, words.stonesLaid, 281, 67, rampEntry(GoldRamp, 8));
    drawDarkField(canvas, 32, 76, 256, 81);
    // Place numbers of the six rows.
    const int rows[6] = {80, 91, 103, 116, 130, 145};
    const char* places[6] = {"1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 6; ++i) {
        drawShadowLabel(canvas, places[i], 14, rows[i], rampEntry(GoldRamp, 10), Black);
        drawGem(canvas, 24, rows[i] + 3, 2);
    }

    // The player's line lies on a bar across the whole bottom of the screen:
    // a gold line on top, running off the sides and the bottom on purpose.
    fillRect(canvas, 0, 165, 320, 1, rampEntry(GoldRamp, 3));
    fillRect(canvas, 0, 166, 320, 1, rampEntry(GoldRamp, 8));
    fillRect(canvas, 0, 167, 320, 1, rampEntry(GoldRamp, 2));
    gradientV(canvas, 0, 168, 320, 200 - 168, NavyRamp, 5 * 16, 3 * 16);
    drawShadowLabel(canvas, words.yourResult, 40, 171, rampEntry(GoldRamp, 8), Black);
    labelEndingAt(canvas, words.score, 201, 171, rampEntry(GoldRamp, 8));
    labelEndingAt(canvas, words.restLeft, 281, 171, rampEntry(GoldRamp, 8));
    const int playerTop = fieldZone(ResultPlayerName).top;
    drawDarkField(canvas, 32, playerTop - 4, 256, 200 - (playerTop - 4) + 1);
}

// The two-player layout, in the main menu's style: gold-framed panels, a
// gold heading, sunken dark fields for what the program draws and a gold
// button for the way on. The program draws the level number (TurnLevel);
// for each player three figures (TurnFigure at TurnFigureY) and the name
// (TurnNames); on the turn change also "FERTIG oder RAUS" (TurnDoneMarks) in
// dark grey, and the line naming the next player (TurnNextPlayer). Every
// field keeps two clean pixels round its longest content.
void drawTwoPlayerLayout(Canvas& canvas, const PictureWords& words, const char* heading,
                         bool turnChange) {
    drawBackdrop(canvas, 1100);
    // The heading, and at its right end the way on: a label pointing at the
    // gold button over the continue spot, the mouse's left button under it.
    drawPanel(canvas, 4, 4, 288, 30);
    drawGoldHeading(canvas, heading, 122, 11, 2);
    const char* goOn = words.resultGoOn;
    drawShadowLabel(canvas, goOn, 279 - textWidth(goOn), 15, rampEntry(CreamRamp, 7), Black);
    drawArrow(canvas, 285, 18, 3, 1, rampEntry(GoldRamp, 10), rampEntry(GoldRamp, 1));
    drawZoneButton(canvas, TurnLeaveZone, 0, 0, "", 1, 3);
    drawArrow(canvas, 304, 15, 5, 1, rampEntry(NavyRamp, 1), rampEntry(GoldRamp, 11));
    drawMouseIcon(canvas, 300, 29, 0);

    // One panel for the level, the line of the next player and the first
    // player; the second player in a panel of its own.
    const Zone level = fieldZone(TurnLevel);
    const Zone next = fieldZone(TurnNextPlayer);
    drawPanel(canvas, 8, 38, 304, 104);
    drawShadowLabel(canvas, "LEVEL", 20, TurnLevel.y, rampEntry(GoldRamp, 10), Black);
    drawDarkField(canvas, level.left - 5, level.top - 5, level.width() + 8, level.height() + 8);
    const char* question = turnChange ? words.whoseTurn : words.twoPlayersOneLevel;
    drawShadowLabel(canvas, question, next.left, 45, rampEntry(GoldRamp, 10), Black);
    drawShadowLabel(canvas, words.arrowGoOn, next.left, 57, rampEntry(CreamRamp, 7), Black);
    // The line of the next player, or on the summary the winner's.
    drawDarkField(canvas, next.left - 5, next.top - 5, 308 - (next.left - 5), next.height() + 8);
    drawGoldRule(canvas, 14, 94, 292);
    drawPanel(canvas, 8, 144, 304, 54);

    const char* numbers[2] = {"1", "2"};
    for (int player = 0; player < 2; ++player) {
        const TextField& stamp = TurnDoneMarks[player];
        const TextField& name = TurnNames[player];
        const int16_t* figures = TurnFigureY[player];
        // The player's number, large.
        drawHeading(canvas, numbers[player], 22, stamp.y + 6, 3, GoldRamp, 11, 5,
                    rampEntry(GoldRamp, 0), Black, false);
        if (turnChange) {
            // A gold-rimmed tag where "FERTIG oder RAUS" is stamped, its hole
            // right of the stamp's field.
            const Zone mark = fieldZone(stamp);
            const int tagW = mark.width() + 16;
            drawLightField(canvas, mark.left - 3, mark.top - 3, tagW, mark.height() + 6);
            frameRect(canvas, mark.left - 4, mark.top - 4, tagW + 2, mark.height() + 8,
                      rampEntry(GoldRamp, 6));
            fillCircle(canvas, mark.left - 3 + tagW - 6.5, mark.top + 4.5, 2,
                       rampEntry(NavyRamp, 2));
        } else {
            drawShadowLabel(canvas, words.player, 48, stamp.y, rampEntry(GoldRamp, 8), Black);
        }
        drawShadowLabel(canvas, "NAME", 41, name.y, rampEntry(GoldRamp, 8), Black);
        const Zone nameZone = fieldZone(name);
        drawDarkField(canvas, nameZone.left - 4, nameZone.top - 3, nameZone.width() + 7,
                      nameZone.height() + 6);
        const char* labels[3] = {words.laid, words.inPouch, words.score};
        const Zone figure = fieldZone(TurnFigure.atRow(figures[0]));
        drawDarkField(canvas, figure.left - 3, figures[0] - 3, 309 - (figure.left - 3),
                      figures[2] - figures[0] + GlyphHeight + 5);
        for (int k = 0; k < 3; ++k) {
            labelEndingAt(canvas, labels[k], figure.left - 6, figures[k], rampEntry(CreamRamp, 7));
        }
    }
}

// Sky, sun, mountains and a lake with their reflection: the picture screen.
void drawLandscape(Canvas& canvas) {
    const int horizon = 120;
    for (int y = 0; y < horizon; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int level16 = y * 11 * 16 / horizon;
            setPixel(canvas, x, y, rampColour(DuskRamp, level16, x, y));
        }
    }
    // Stars in the upper sky.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (hashPoint(x, y, 1201) % 500 == 0) setPixel(canvas, x, y, rampEntry(GreyRamp, 13));
        }
    }
    // The setting sun.
    for (int r = 30; r >= 18; r -= 4) {
        fillCircle(canvas, 212, 102, r, rampEntry(DuskRamp, 9 + (30 - r) / 6));
    }
    fillCircle(canvas, 212, 102, 14, rampEntry(FireRamp, 5));
    fillCircle(canvas, 212, 102, 10, rampEntry(FireRamp, 6));
    // Two mountain ranges, the nearer one darker.
    for (int range = 0; range < 2; ++range) {
        for (int x = 0; x < 320; ++x) {
            const int ridge =
                (range == 0 ? 70 : 92) +
                fractalNoise(x, range * 50, 64, 4, 1300 + range) / (range == 0 ? 3 : 5) -
                (range == 0 ? 30 : 20);
            for (int y = std::max(0, ridge); y < horizon; ++y) {
                const int level = range == 0 ? 4 : 2;
                int level16 = level * 16 + (y - ridge) / 3;
                if (range == 0 && x < 200 && (x + y) % 7 == 0) level16 += 8;
                setPixel(canvas, x, y, rampColour(NavyRamp, std::min(level16, 6 * 16), x, y));
            }
        }
    }
    // The lake mirrors the picture above the horizon, darker and rippled.
    for (int y = horizon; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int ripple = (valueNoise(x, y * 6, 16, 1400) - 128) / 40;
            const int sourceY = std::clamp(2 * horizon - y - 1 + ripple, 0, horizon - 1);
            uint8_t c = pixelAt(canvas, std::clamp(x + ripple, 0, 319), sourceY);
            if ((y + x / 3) % 5 == 0 && c > rampEntry(DuskRamp, 0)) c = static_cast<uint8_t>(c - 1);
            setPixel(canvas, x, y, c);
        }
    }
    // A cairn of stones on the shore at the left.
    fillPolygon(canvas, {{0, 150}, {110, 160}, {150, 200}, {0, 200}}, rampEntry(NavyRamp, 0));
    drawStone(canvas, 2, 6, 1, 38, 118, 25);
    drawStone(canvas, 2, 1, 5, 28, 140, 25);
    drawStone(canvas, 2, 2, 1, 55, 140, 25);
    drawStone(canvas, 2, 4, 5, 18, 165, 25);
    drawStone(canvas, 2, 3, 3, 45, 165, 25);
    drawStone(canvas, 2, 5, 3, 72, 165, 25);
}

}  // namespace

Canvas drawResultCleared(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawResultLayout(canvas, words, words.cleared, words.pouchEmptyBonus);
    return canvas;
}

Canvas drawResultHighScore(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    // Follows every attempt that ended without clearing the level, whether
    // or not it entered the table.
    drawResultLayout(canvas, words, words.levelOver, words.currentHighScores);
    return canvas;
}

Canvas drawPictureScreen(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawLandscape(canvas);
    const char* title = words.pictureTitle;
    drawHeading(canvas, title, 314 - textWidth(title, 1), 188, 1, GoldRamp, 11, 6,
                rampEntry(NavyRamp, 0), Black, false);
    return canvas;
}

Canvas drawTurnChange(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawTwoPlayerLayout(canvas, words, words.changeOfPlayer, true);
    return canvas;
}

Canvas drawTwoPlayerSummary(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawTwoPlayerLayout(canvas, words, words.standings, false);
    return canvas;
}
