// The intro: the maker's band with its sparkle frames (a raw picture), the
// maker's picture and the three title pictures, the last asking for a click.
#include <algorithm>

#include "datagen/art.h"
#include "datagen/boards.h"
#include "datagen/palette_design.h"
#include "datagen/picture_words.h"
#include "datagen/stone_sets.h"
#include "datagen/style.h"
#include "datagen/text_art.h"

namespace {

constexpr int BandTop = 87;  // rows 87..166 of the kit hold the band
constexpr int BandHeight = 80;
constexpr int FrameRow = 190;

const Ramp LetterRamps[6] = {StoneRamps[0], StoneRamps[1], StoneRamps[2],
                             StoneRamps[3], StoneRamps[4], StoneRamps[5]};
const Ramp GoldLetters[1] = {GoldRamp};

// A black sky with a soft blue glow in the middle and a few faint stars;
// the glow fades out towards the top and bottom edges of the rectangle.
void drawNightGlow(Canvas& canvas, int x, int y, int w, int h, int cx, int cy, int reach) {
    for (int j = y; j < y + h; ++j) {
        const int edge = std::min(j - y, y + h - 1 - j);
        for (int i = x; i < x + w; ++i) {
            const int dx = (i - cx) / 2;
            const int dy = j - cy;
            const int d2 = dx * dx + dy * dy * 3;
            int level16 = 5 * 16 - d2 * 16 / reach;
            if (edge < 16) level16 = level16 * edge / 16;
            if (level16 < 0) level16 = 0;
            setPixel(canvas, i, j, level16 > 0 ? rampColour(NavyRamp, level16, i, j) : Black);
            const uint32_t star = hashPoint(i, j, 911);
            if (star % 700 == 0)
                setPixel(canvas, i, j, rampEntry(GreyRamp, 8 + static_cast<int>(star % 8)));
        }
    }
}

// One frame of the sparkle: a four-pointed glint whose arms grow to the
// middle frame and shrink again, turning a little on the way.
void drawSparkleFrame(Canvas& canvas, int x, int y, int frame) {
    // The glint stays inside columns 1..6 and rows 1..8 of its 8 x 10 cell,
    // so that colour 0 surrounds it.
    const int reach[12] = {0, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 0};
    const int r = reach[frame];
    const int cx = x + 3;
    const int cy = y + 4;
    const bool diagonal = frame % 4 >= 2 && r > 1;
    for (int k = 1; k <= r; ++k) {
        const uint8_t c = rampEntry(GoldRamp, 11 - 2 * k);
        if (!diagonal || k < r) {
            if (k <= 2) {
                setPixel(canvas, cx + k, cy, c);
                setPixel(canvas, cx - k, cy, c);
            }
            setPixel(canvas, cx, cy + k, c);
            setPixel(canvas, cx, cy - k, c);
        }
        if (diagonal && k < 3) {
            setPixel(canvas, cx + k, cy + k, rampEntry(GoldRamp, 8 - k));
            setPixel(canvas, cx - k, cy - k, rampEntry(GoldRamp, 8 - k));
            setPixel(canvas, cx + k, cy - k, rampEntry(GoldRamp, 8 - k));
            setPixel(canvas, cx - k, cy + k, rampEntry(GoldRamp, 8 - k));
        }
    }
    setPixel(canvas, cx, cy, frame == 0 || frame == 11 ? rampEntry(GoldRamp, 8) : BrightWhite);
}

// The maker's name in gold mosaic letters with its line of text, centred on
// cx with the letters' top at y.
void drawMakerLogo(Canvas& canvas, const PictureWords& words, int cx, int y, int tile,
                   int subtitleScale) {
    const char* name = "KELVARION";
    const int width = mosaicTextWidth(name, tile);
    drawMosaicText(canvas, name, cx - width / 2, y, tile, GoldLetters, 1, rampEntry(GoldRamp, 0));
    const int ruleY = y + 7 * tile + tile + 2;
    drawGoldRule(canvas, cx - width / 2, ruleY, width);
    drawHeading(canvas, words.presents, cx, ruleY + 6, subtitleScale, GreyRamp, 15, 9,
                rampEntry(NavyRamp, 0), Black, true);
}

// The title in stone mosaic, each letter in another stone colour.
void drawGameTitle(Canvas& canvas, int cx, int y, int tile) {
    const char* title = "STEINE";
    const int width = mosaicTextWidth(title, tile);
    // A dark bed under the letters so that they stand out from any ground.
    const Mask mask = textMask(title, tile);
    for (int d = 3; d >= 1; --d) {
        for (int j = -d; j < mask.height + d; ++j) {
            for (int i = -d; i < mask.width + d; ++i) {
                bool near = false;
                for (int dj = -d; dj <= d && !near; dj += d) {
                    for (int di = -d; di <= d && !near; di += d)
                        near = maskAt(mask, i + di, j + dj);
                }
                if (near && !maskAt(mask, i, j)) {
                    setPixel(canvas, cx - width / 2 + i + 2, y + j + 3, rampEntry(NavyRamp, 0));
                }
            }
        }
    }
    drawMosaicText(canvas, title, cx - width / 2, y, tile, LetterRamps, 6, rampEntry(NavyRamp, 0));
}

// The common ground of the title pictures: night sky above, a wooden board
// in perspective-free rows below with stones laid along a winding chain.
void drawTitleGround(Canvas& canvas) {
    drawNightGlow(canvas, 0, 0, 320, 200, 160, 60, 2600);
    // The board: the lower part of a wooden board, framed.
    Canvas board = drawWoodBoard();
    blitCanvas(canvas, board, 0, 0, 300, 75, 10, 118);
    frameRect(canvas, 9, 117, 302, 77, rampEntry(GoldRamp, 8));
    frameRect(canvas, 8, 116, 304, 79, rampEntry(GoldRamp, 3));
    for (int s = 1; s <= 4; ++s) {
        fillRect(canvas, 8 + s, 195 + s - 1, 304, 1, rampEntry(NavyRamp, 0));
    }
    // A chain of stones that obeys the game's rule: each agrees with its
    // neighbour in colour or in pattern.
    const int chain[][4] = {// column, row, colour, pattern
                            {0, 0, 1, 1}, {1, 0, 1, 3}, {2, 0, 4, 3},  {3, 0, 4, 5},  {3, 1, 2, 5},
                            {4, 1, 2, 2}, {5, 1, 6, 2}, {6, 1, 6, 4},  {7, 1, 3, 4},  {8, 1, 3, 6},
                            {8, 0, 5, 6}, {9, 0, 5, 1}, {10, 0, 2, 1}, {11, 0, 2, 4}, {11, 1, 1, 4},
                            {0, 2, 5, 3}, {0, 1, 5, 5}, {1, 2, 3, 3},  {5, 2, 6, 5},  {6, 2, 4, 4}};
    for (const auto& stone : chain) {
        const int set = 1 + (stone[0] + stone[1]) % 4;
        drawStone(canvas, set, stone[2], stone[3], 10 + stone[0] * 25, 118 + stone[1] * 25, 25);
    }
}

}  // namespace

Canvas drawIntroKit(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, Black);
    // The band: the maker's name, shown at y 40 of a black screen.
    Canvas band = makeCanvas(320, BandHeight, Black);
    drawNightGlow(band, 0, 1, 320, BandHeight - 2, 160, 38, 2400);
    drawMakerLogo(band, words, 160, 10, 4, 2);
    blitCanvas(canvas, band, 0, 0, 320, BandHeight, 0, BandTop);
    // The twelve sparkle frames on colour 0.
    for (int k = 0; k < 12; ++k) {
        drawSparkleFrame(canvas, 5 + 10 * k, FrameRow, k);
    }
    return canvas;
}

Canvas drawMakerPicture(const PictureWords& words) {
    Canvas canvas = makeCanvas(320, 200, Black);
    drawNightGlow(canvas, 0, 0, 320, 200, 160, 96, 3600);
    drawMakerLogo(canvas, words, 160, 62, 5, 2);
    // Gems at the ends of the rule.
    drawGem(canvas, 18, 108, 4);
    drawGem(canvas, 301, 108, 4);
    // Outlined in black, so that no star of the sky comes close to a letter.
    const char* maker = words.maker;
    drawOutlinedLabel(canvas, maker, 160 - textWidth(maker) / 2, 164, rampEntry(GreyRamp, 14),
                      Black);
    return canvas;
}

// The game's name is the same in every language.
Canvas drawTitlePicture(const PictureWords& /*words*/) {
    Canvas canvas = makeCanvas(320, 200, Black);
    drawTitleGround(canvas);
    drawGameTitle(canvas, 160, 18, 7);
    return canvas;
}

Canvas drawTitleSubtitle(const PictureWords& words) {
    Canvas canvas = drawTitlePicture(words);
    drawCentredLabel(canvas, words.gameKind, 160, 80, rampEntry(GoldRamp, 10), Black);
    const char* players = words.playersAndLevels;
    drawOutlinedLabel(canvas, players, 160 - textWidth(players) / 2, 94, rampEntry(CreamRamp, 7),
                      Black);
    return canvas;
}

Canvas drawTitlePrompt(const PictureWords& words) {
    Canvas canvas = drawTitleSubtitle(words);
    // The request for a click, on a gold-framed plate over the board's
    // middle row of cells, from the line above it to the line below, so
    // that no sliver of a stone under it shows.
    drawPanel(canvas, 62, 142, 196, 29);
    drawMouseIcon(canvas, 72, 150, 0);
    drawShadowLabel(canvas, words.titlePrompt, 92, 153, rampEntry(CreamRamp, 7), Black);
    return canvas;
}
