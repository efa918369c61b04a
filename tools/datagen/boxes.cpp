// The boxes and notices of play: the starter box, the two notices, the
// both-scores box (raw pictures that cover the top of the screen) and the
// three cut-outs (level dialog, blocked box, confirmation box), whose colour 0
// lets the screen show through around their rounded corners.
#include "datagen/art.h"
#include "datagen/palette_design.h"
#include "datagen/stone_sets.h"
#include "datagen/style.h"
#include "datagen/text_art.h"
#include "datagen/words.h"
#include "screens/layout.h"

namespace {

// A cut-out box: rounded outline on colour 0, gold frame, navy face.
void drawCutoutFrame(Canvas& canvas) {
    const int w = canvas.width;
    const int h = canvas.height;
    fillRoundedRect(canvas, 0, 0, w, h, 5, rampEntry(GoldRamp, 2));
    fillRoundedRect(canvas, 1, 1, w - 2, h - 2, 4, rampEntry(GoldRamp, 8));
    fillRoundedRect(canvas, 2, 2, w - 4, h - 4, 3, rampEntry(GoldRamp, 3));
    for (int j = 3; j < h - 3; ++j) {
        for (int i = 3; i < w - 3; ++i) {
            if (!insideRoundedRect(i, j, 3, 3, w - 6, h - 6, 2)) continue;
            const int level16 =
                6 * 16 - (j * 3 * 16) / h + (fractalNoise(i, j, 16, 3, 1900) - 128) / 8;
            setPixel(canvas, i, j, rampColour(NavyRamp, level16, i, j));
        }
    }
}

// Label with an ink shadow, safe inside cut-outs.
void inkLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour) {
    drawShadowLabel(canvas, text, x, y, colour, Ink);
}

void inkCentred(Canvas& canvas, const char* text, int cx, int y, uint8_t colour) {
    drawCentredLabel(canvas, text, cx, y, colour, Ink);
}

// A banner across the whole width of the top of the screen, for the raw
// notices: it ends in a gold edge and a shadow line.
void drawTopBanner(Canvas& canvas, int rows) {
    drawBackdropRect(canvas, 0, 0, 320, rows, 2000);
    fillRect(canvas, 0, rows - 4, 320, 1, rampEntry(GoldRamp, 9));
    fillRect(canvas, 0, rows - 3, 320, 1, rampEntry(GoldRamp, 4));
    fillRect(canvas, 0, rows - 2, 320, 2, rampEntry(NavyRamp, 0));
}

void drawNotice(Canvas& canvas, Language language, const char* heading, const char* line1,
                const char* line2) {
    drawTopBanner(canvas, 80);
    drawPanel(canvas, 20, 6, 280, 64);
    drawGoldHeading(canvas, heading, 160, 13, 2);
    drawCentredLabel(canvas, line1, 160, 34, rampEntry(CreamRamp, 7), Black);
    drawCentredLabel(canvas, line2, 160, 45, rampEntry(CreamRamp, 7), Black);
    drawMouseIcon(canvas, 110, 54, 0);
    drawShadowLabel(canvas, words(language, "KLICK: WEITER", "CLICK TO CONTINUE"), 124, 57,
                    rampEntry(GoldRamp, 9), Black);
}

}  // namespace

Canvas drawStarterBox(Language language) {
    // Rows 0..145 are dissolved onto the screen; the name of the player who
    // begins is typed centred at y 120.
    Canvas canvas = makeCanvas(320, 200, Black);
    drawBackdropRect(canvas, 0, 0, 320, 146, 2100);
    drawPanel(canvas, 36, 10, 248, 128);
    drawGoldHeading(canvas, words(language, "ZWEI SPIELER", "TWO PLAYERS"), 160, 20, 2);
    drawGoldRule(canvas, 56, 40, 208);
    drawCentredLabel(
        canvas, words(language, "BEIDE SPIELEN DIE GLEICHEN STEINE", "BOTH PLAY THE SAME STONES,"),
        160, 50, rampEntry(CreamRamp, 7), Black);
    drawCentredLabel(
        canvas, words(language, "AUF EINEM BRETT F\x9aR SICH.", "EACH ON A BOARD OF THEIR OWN."),
        160, 61, rampEntry(CreamRamp, 7), Black);
    for (int k = 0; k < 6; ++k) {
        drawStone(canvas, 1, k + 1, k + 1, 71 + k * 30, 76, 18);
    }
    drawCentredLabel(canvas, words(language, "ES BEGINNT:", "FIRST TO PLAY:"), 160, 101,
                     rampEntry(GoldRamp, 10), Black);
    drawDarkField(canvas, 56, 115, 208, 16);
    fillRect(canvas, 0, 144, 320, 2, rampEntry(GoldRamp, 4));
    return canvas;
}

Canvas drawTurnNotice(Language language) {
    Canvas canvas = makeCanvas(320, 80, 0);
    drawNotice(canvas, language, words(language, "SPIELERWECHSEL", "CHANGE OF PLAYER"),
               words(language, "EIN WECHSEL IST NUR M\x99GLICH,", "PLAYERS CAN ONLY TAKE TURNS"),
               words(language, "WENN ZWEI SPIELER MITSPIELEN.", "WHEN TWO ARE PLAYING."));
    return canvas;
}

Canvas drawRestartNotice(Language language) {
    Canvas canvas = makeCanvas(320, 80, 0);
    drawNotice(canvas, language, words(language, "NEUSTART", "RESTART"),
               words(language, "DEN LEVEL NEU STARTEN KANN MAN", "THE LEVEL CAN ONLY BE RESTARTED"),
               words(language, "NUR IM SPIEL MIT EINEM SPIELER.", "IN A ONE-PLAYER GAME."));
    return canvas;
}

Canvas drawBothScoresBox(Language language) {
    // Names at (20, 90) and (20, 110), scores ending at x 300, and
    // "FERTIG oder RAUS" at (110, ...) in light blue for a player who is done.
    Canvas canvas = makeCanvas(320, 132, 0);
    drawTopBanner(canvas, 132);
    drawPanel(canvas, 6, 6, 308, 118);
    drawGoldHeading(canvas, words(language, "PUNKTESTAND", "SCORES"), 160, 14, 2);
    drawCentredLabel(canvas,
                     words(language, "DER ANDERE SPIELER IST SCHON FERTIG -",
                           "THE OTHER PLAYER IS ALREADY DONE -"),
                     160, 38, rampEntry(CreamRamp, 7), Black);
    drawCentredLabel(canvas, words(language, "DU SPIELST ALLEIN WEITER.", "YOU PLAY ON ALONE."),
                     160, 49, rampEntry(CreamRamp, 7), Black);
    drawShadowLabel(canvas, words(language, "SPIELER", "PLAYER"), 20, 76, rampEntry(GoldRamp, 9),
                    Black);
    const char* score = words(language, "PUNKTE", "SCORE");
    drawShadowLabel(canvas, score, 301 - textWidth(score) - 1, 76, rampEntry(GoldRamp, 9), Black);
    drawDarkField(canvas, 14, 86, 292, 16);
    drawDarkField(canvas, 14, 106, 292, 16);
    return canvas;
}

Canvas drawLevelDialog(Language language) {
    // 182 x 102, shown at (80, 40). In box coordinates: the leave field
    // x 139..166, y 11..18; the down arrow x 14..34 and the up arrow
    // x 148..167, both y 68..90; the level number ends at x 97, y 76, dark grey.
    Canvas canvas = makeCanvas(182, 102, 0);
    drawCutoutFrame(canvas);
    inkLabel(canvas, words(language, "LEVEL W\x8eHLEN", "CHOOSE A LEVEL"), 10, 11,
             rampEntry(GoldRamp, 10));
    // The button reaches three rows above and below the leave field, so
    // that "OK" stands clear of its rim.
    drawButton(canvas, 138, 7, 30, 15, "OK", 1, 3);
    drawGoldRule(canvas, 8, 24, 166);
    inkCentred(canvas, words(language, "LINKE TASTE: 1 LEVEL", "LEFT CLICK: 1 LEVEL"), 91, 31,
               rampEntry(CreamRamp, 7));
    inkCentred(canvas, words(language, "RECHTE TASTE: 5 LEVEL", "RIGHT CLICK: 5 LEVELS"), 91, 41,
               rampEntry(CreamRamp, 7));
    inkCentred(canvas, words(language, "AUF DEN PFEIL KLICKEN", "CLICK AN ARROW"), 91, 51,
               rampEntry(GoldRamp, 8));
    // The arrows: down (fewer) at the left, up (more) at the right.
    drawButton(canvas, 14, 68, 21, 23, "", 1, 0);
    drawArrow(canvas, 24, 79, 6, 2, rampEntry(GoldRamp, 9), rampEntry(GoldRamp, 1));
    drawButton(canvas, 148, 68, 20, 23, "", 1, 0);
    drawArrow(canvas, 157, 79, 6, 0, rampEntry(GoldRamp, 9), rampEntry(GoldRamp, 1));
    // The number's light display.
    drawLightField(canvas, 58, 71, 46, 17);
    inkCentred(canvas, "-", 47, 76, rampEntry(GoldRamp, 9));
    inkCentred(canvas, "+", 126, 76, rampEntry(GoldRamp, 9));
    return canvas;
}

Canvas drawBlockedBox(Language language) {
    // 200 x 60 at (10, 110); the stone that fits nowhere is drawn at (12, 20).
    Canvas canvas = makeCanvas(200, 60, 0);
    drawCutoutFrame(canvas);
    // The well that holds the stone.
    fillRect(canvas, 10, 18, 29, 29, rampEntry(NavyRamp, 0));
    fillRect(canvas, 11, 19, 27, 27, rampEntry(WineRamp, 3));
    frameRect(canvas, 9, 17, 31, 31, rampEntry(GoldRamp, 8));
    inkLabel(canvas, words(language, "KEIN PLATZ MEHR !", "NO MOVE LEFT!"), 48, 9,
             rampEntry(GoldRamp, 10));
    inkLabel(canvas, words(language, "DIESER STEIN PASST", "THIS STONE FITS"), 48, 23,
             rampEntry(CreamRamp, 7));
    inkLabel(canvas, words(language, "NIRGENDS HIN.", "NOWHERE."), 48, 33, rampEntry(CreamRamp, 7));
    inkLabel(canvas,
             words(language,
                   "MAUSTASTE DR\x9a"
                   "CKEN",
                   "CLICK TO CONTINUE"),
             48, 46, rampEntry(GoldRamp, 8));
    return canvas;
}

Canvas drawConfirmBox(Language language) {
    // Shown at (10, 50). In box coordinates: the question lines at x 15 from
    // y 69 to 113 (white, and the file name in light grey), the "JA" field
    // x 9..49 and the "NEIN" field x 123..182, both y 119..131.
    Canvas canvas = makeCanvas(196, 140, 0);
    drawCutoutFrame(canvas);
    drawHeading(canvas, words(language, "BITTE", "PLEASE"), 98, 10, 2, GoldRamp, 11, 5,
                rampEntry(GoldRamp, 0), Ink, true);
    drawHeading(canvas, words(language, "BEST\x8eTIGEN", "CONFIRM"), 98, 30, 2, GoldRamp, 11, 5,
                rampEntry(GoldRamp, 0), Ink, true);
    drawGem(canvas, 18, 22, 4);
    drawGem(canvas, 177, 22, 4);
    drawGoldRule(canvas, 10, 52, 176);
    // The text field: dark, so that white and light grey both read.
    fillRect(canvas, 8, 62, 180, 54, rampEntry(NavyRamp, 0));
    frameRect(canvas, 7, 61, 182, 56, rampEntry(GoldRamp, 4));
    drawZoneButton(canvas, ConfirmYesZone, ConfirmBoxX, ConfirmBoxY, words(language, "JA", "YES"),
                   1, 2);
    drawZoneButton(canvas, ConfirmNoZone, ConfirmBoxX, ConfirmBoxY, words(language, "NEIN", "NO"),
                   1, 1);
    return canvas;
}

Canvas drawNoticeBox(Language /*language*/) {
    // Shown at (NoticeBoxX, NoticeBoxY); the program draws all three lines,
    // centred, so the box carries no words: a headline above a gold rule,
    // the reason or the file's name, and the way on.
    Canvas canvas = makeCanvas(NoticeBoxW, NoticeBoxH, 0);
    drawCutoutFrame(canvas);
    drawGem(canvas, 11, 16, 3);
    drawGem(canvas, NoticeBoxW - 12, 16, 3);
    drawGoldRule(canvas, 24, 22, NoticeBoxW - 48);
    return canvas;
}
