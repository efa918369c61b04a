// The result screens with the level's high-score table, the picture screen,
// and the two-player screens (turn change and summary).
#include <algorithm>

#include "datagen/art.h"
#include "datagen/palette_design.h"
#include "datagen/stone_sets.h"
#include "datagen/style.h"
#include "datagen/text_art.h"
#include "datagen/words.h"
#include "screens/layout.h"

namespace {

void labelEndingAt(Canvas& canvas, const char* text, int rightX, int y, uint8_t colour) {
    drawShadowLabel(canvas, text, rightX - textWidth(text) - 1, y, colour, Black);
}

// The common layout of both result screens. The program draws "LEVEL n"
// (ResultCaption), six table rows (ResultRowY: name, score, stones laid) and
// the player's line (name, score, stones left) just above the bottom edge:
// its tray runs off the screen, so that no frame crosses the line.
void drawResultLayout(Canvas& canvas, Language language, const char* heading, const char* line) {
    drawBackdrop(canvas, 1000);
    drawPanel(canvas, 4, 4, 312, 44);
    drawDarkField(canvas, 17, 13, 72, 20);
    drawGoldHeading(canvas, heading, 205, 11, 2);
    drawCentredLabel(canvas, line, 205, 33, rampEntry(CreamRamp, 7), Black);

    drawPanel(canvas, 26, 54, 268, 107);
    drawCentredLabel(canvas, words(language, "BESTENLISTE", "HIGH SCORES"), 160, 58,
                     rampEntry(GoldRamp, 10), Black);
    drawShadowLabel(canvas, "NAME", 40, 67, rampEntry(GoldRamp, 8), Black);
    labelEndingAt(canvas, words(language, "PUNKTE", "SCORE"), 201, 67, rampEntry(GoldRamp, 8));
    labelEndingAt(canvas, words(language, "STEINE", "LAID"), 281, 67, rampEntry(GoldRamp, 8));
    drawDarkField(canvas, 32, 76, 256, 81);
    // Place numbers of the six rows.
    const int rows[6] = {80, 91, 103, 116, 130, 145};
    const char* places[6] = {"1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 6; ++i) {
        drawShadowLabel(canvas, places[i], 14, rows[i], rampEntry(GoldRamp, 10), Black);
        drawGem(canvas, 24, rows[i] + 3, 2);
    }

    drawPanel(canvas, 26, 165, 268, 40);
    drawShadowLabel(canvas, words(language, "DEIN ERGEBNIS", "YOUR RESULT"), 40, 171,
                    rampEntry(GoldRamp, 8), Black);
    labelEndingAt(canvas, words(language, "PUNKTE", "SCORE"), 201, 171, rampEntry(GoldRamp, 8));
    labelEndingAt(canvas, words(language, "REST", "LEFT"), 281, 171, rampEntry(GoldRamp, 8));
    const int playerTop = fieldZone(ResultPlayerName).top;
    drawDarkField(canvas, 32, playerTop - 4, 256, 200 - (playerTop - 4) + 1);
}

// The two-player layout. The program draws the level number (TurnLevel);
// for each player three figures (TurnFigure at TurnFigureY) and the name
// (TurnNames); on the turn change also "FERTIG oder RAUS" (TurnDoneMarks) in
// dark grey, and the line naming the next player (TurnNextPlayer).
void drawTwoPlayerLayout(Canvas& canvas, Language language, const char* heading, bool turnChange) {
    drawBackdrop(canvas, 1100);
    drawPanel(canvas, 4, 4, 288, 30);
    drawGoldHeading(canvas, heading, 148, 11, 2);
    // The continue spot, x 298..311, y 6..25.
    drawZoneButton(canvas, TurnLeaveZone, 0, 0, "", 1, 3);
    drawArrow(canvas, 304, 15, 4, 1, rampEntry(NavyRamp, 2), rampEntry(GoldRamp, 11));
    drawMouseIcon(canvas, 300, 30, 0);

    // Level and, on the turn change, the line that names the next player:
    // both fields reach a row below the texts' shadows.
    const int fieldBottom = fieldZone(TurnNextPlayer).bottom + 1;
    drawPanel(canvas, 8, 38, 304, fieldBottom + 3 - 38);
    drawShadowLabel(canvas, "LEVEL", 18, 46, rampEntry(GoldRamp, 10), Black);
    drawDarkField(canvas, 14, 57, 74, fieldBottom - 57 + 1);
    drawDarkField(canvas, 94, 57, 212, fieldBottom - 57 + 1);
    if (!turnChange) {
        drawShadowLabel(canvas,
                        words(language, "ZWEI SPIELER - EIN LEVEL", "TWO PLAYERS - ONE LEVEL"), 104,
                        46, rampEntry(GoldRamp, 10), Black);
    } else {
        drawShadowLabel(canvas, words(language, "WER IST DRAN ?", "WHOSE TURN?"), 104, 46,
                        rampEntry(GoldRamp, 10), Black);
    }
    drawLabel(canvas, words(language, "WEITER: OBEN RECHTS KLICKEN", "TO GO ON, CLICK TOP RIGHT"),
              104, 64, rampEntry(NavyRamp, 9));

    struct Block {
        int top, height;
        const char* number;
    };
    const Block blocks[2] = {{fieldBottom + 3, 140 - (fieldBottom + 3), "1"}, {143, 54, "2"}};
    for (int player = 0; player < 2; ++player) {
        const Block& b = blocks[player];
        const TextField& stamp = TurnDoneMarks[player];
        const TextField& name = TurnNames[player];
        const int16_t* figures = TurnFigureY[player];
        drawPanel(canvas, 8, b.top, 304, b.height);
        // The player's number, large.
        drawHeading(canvas, b.number, 22, b.top + 8, 3, GoldRamp, 11, 5, rampEntry(GoldRamp, 0),
                    Black, false);
        if (turnChange) {
            // A paper tag where "FERTIG oder RAUS" is stamped, its hole right
            // of the stamp's field.
            const Zone mark = fieldZone(stamp);
            drawLightField(canvas, mark.left - 3, mark.top - 3, mark.width() + 14,
                           mark.height() + 5);
            fillCircle(canvas, mark.right + 6.5, mark.top + 4.5, 2, rampEntry(CreamRamp, 1));
        } else {
            drawShadowLabel(canvas, words(language, "SPIELER", "PLAYER"), 48, stamp.y,
                            rampEntry(GoldRamp, 8), Black);
        }
        drawShadowLabel(canvas, "NAME", 41, name.y, rampEntry(GoldRamp, 8), Black);
        drawDarkField(canvas, name.x - 4, name.y - 3, 92, 14);
        const char* labels[3] = {words(language, "GELEGT", "LAID"),
                                 words(language, "IM BEUTEL", "IN POUCH"),
                                 words(language, "PUNKTE", "SCORE")};
        drawDarkField(canvas, 240, figures[0] - 3, 70, figures[2] - figures[0] + 14);
        for (int k = 0; k < 3; ++k) {
            labelEndingAt(canvas, labels[k], 236, figures[k], rampEntry(CreamRamp, 7));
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

Canvas drawResultCleared(Language language) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawResultLayout(canvas, language, words(language, "GESCHAFFT !", "CLEARED!"),
                     words(language, "BEUTEL LEER - 1000 PUNKTE EXTRA", "ALL STONES LAID: +1000"));
    return canvas;
}

Canvas drawResultHighScore(Language language) {
    Canvas canvas = makeCanvas(320, 200, 0);
    // Follows every attempt that ended without clearing the level, whether
    // or not it entered the table.
    drawResultLayout(canvas, language, words(language, "LEVEL BEENDET", "LEVEL OVER"),
                     words(language, "SO STEHT DIE BESTENLISTE", "CURRENT HIGH SCORES"));
    return canvas;
}

Canvas drawPictureScreen(Language language) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawLandscape(canvas);
    const char* title = words(language, "STEINE AM SEE", "STONES BY THE LAKE");
    drawHeading(canvas, title, 314 - textWidth(title, 1), 188, 1, GoldRamp, 11, 6,
                rampEntry(NavyRamp, 0), Black, false);
    return canvas;
}

Canvas drawTurnChange(Language language) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawTwoPlayerLayout(canvas, language, words(language, "SPIELERWECHSEL", "CHANGE OF PLAYER"),
                        true);
    return canvas;
}

Canvas drawTwoPlayerSummary(Language language) {
    Canvas canvas = makeCanvas(320, 200, 0);
    drawTwoPlayerLayout(canvas, language, words(language, "SPIELSTAND", "STANDINGS"), false);
    return canvas;
}
