// The lettering of the pictures, drawn from the game's font.
#include "datagen/text_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "datagen/font_design.h"
#include "datagen/palette_design.h"

namespace {

// The capitals with umlauts as the lettering draws them: the plain capital
// at its full height, with two dots two rows above it, so that they read as
// capitals and the dots stay clear of the letter at every scale, outlined
// or shadowed. The dots lie above the capitals' line: a text holding such a
// capital rises that many rows above the point it is drawn at.
struct UmlautCapital {
    // The byte as it stands in the text, compared with the character as an unsigned value, since
    // all three codes lie above 127.
    uint8_t code;
    char base;
};
constexpr UmlautCapital UmlautCapitals[] = {{0x8E, 'A'}, {0x99, 'O'}, {0x9A, 'U'}};
// Counted in font rows, not pixels: the dots take row 0, row 1 stays blank and the letter starts
// at row 2. textMask multiplies it by the scale.
constexpr int UmlautRise = 2;
constexpr const char* UmlautDots = ".#.#.";

// The plain capital an umlaut capital is drawn on, or 0.
char umlautBase(uint8_t c) {
    for (const UmlautCapital& capital : UmlautCapitals) {
        if (capital.code == c) return capital.base;
    }
    // No base in the table is 0, so callers can use 0 as the sign for a character drawn straight
    // from the font.
    return 0;
}

// A pixel of the lettering's glyph on the capitals' line: the font's, the
// plain capital for an umlaut capital.
bool fontPixel(uint8_t c, int row, int column) {
    const char base = umlautBase(c);
    if (base != 0) c = static_cast<uint8_t>(base);
    // The font holds eight bytes a glyph, one for each row from the top, with the leftmost column
    // in the lowest bit. 'A' (65) starts at byte 520, and column 2 of its row 3 is bit 2 of byte
    // 523.
    return (designedFont()[c * 8 + row] >> column) & 1;
}

// textMask asks this before it makes the mask, because one such capital anywhere moves the whole
// text down inside it.
bool holdsUmlautCapital(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (umlautBase(static_cast<uint8_t>(*p)) != 0) return true;
    }
    return false;
}

// The log now open, or null, in which case noteLabel and noteButton do nothing. It is not owned
// here: the LabelLog sets it when made and clears it when destroyed.
LabelLog* OpenLog = nullptr;

// WCAG relative luminance of every entry of the shared palette.
const std::array<double, 256>& luminances() {
    // Worked out on the first call and kept, so that the contrast of many pixels costs only two
    // lookups each.
    static const std::array<double, 256> table = [] {
        const PaletteBytes6 palette = designPalette();
        std::array<double, 256> values{};
        auto linear = [](int component) {
            // Palette components run from 0 to 63, so this brings them to 0..1 before the sRGB
            // curve is undone. Component 2 (0.032) still falls on the straight part, component 3
            // (0.048) on the power curve.
            const double c = component / 63.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        for (int k = 0; k < 256; ++k) {
            values[k] = 0.2126 * linear(palette[3 * k]) + 0.7152 * linear(palette[3 * k + 1]) +
                        0.0722 * linear(palette[3 * k + 2]);
        }
        return values;
    }();
    return table;
}

// Notes the label in the open log, before it is painted at (x, y); the
// ground is every pixel of the canvas under the glyphs' box, or `outline`.
void noteLabel(const Canvas& canvas, const char* text, const Mask& mask, int x, int y,
               uint8_t colour, int outline) {
    if (OpenLog == nullptr) return;
    // The box starts inside out, so the first lit pixel sets all four edges. The contrast starts
    // at 21, the greatest ratio there is, and can only fall.
    DrawnLabel label{text, 1 << 20, 1 << 20, -1, -1, colour, 21, canvas.width, canvas.height};
    for (int j = 0; j < mask.height; ++j) {
        for (int i = 0; i < mask.width; ++i) {
            if (!maskAt(mask, i, j)) continue;
            label.left = std::min(label.left, x + i);
            label.right = std::max(label.right, x + i);
            label.top = std::min(label.top, y - mask.rise + j);
            label.bottom = std::max(label.bottom, y - mask.rise + j);
        }
    }
    // Nothing is noted for a text without lit pixels, such as an empty one, or for one that lies
    // wholly left of the canvas.
    if (label.right < 0) return;
    // The outline surrounds the glyphs, so the ground beneath it does not matter to their
    // legibility and is not read.
    if (outline >= 0) {
        label.leastContrast = paletteContrast(colour, static_cast<uint8_t>(outline));
    } else {
        // Only the reading of pixels is clipped to the canvas. The noted box keeps its true edges,
        // so a label that runs off the picture can be told by comparing them with the canvas size.
        for (int j = std::max(label.top, 0); j <= std::min(label.bottom, canvas.height - 1); ++j) {
            for (int i = std::max(label.left, 0); i <= std::min(label.right, canvas.width - 1);
                 ++i) {
                label.leastContrast =
                    std::min(label.leastContrast, paletteContrast(colour, pixelAt(canvas, i, j)));
            }
        }
    }
    OpenLog->labels.push_back(std::move(label));
}

}  // namespace

LabelLog::LabelLog() {
    OpenLog = this;
}

LabelLog::~LabelLog() {
    OpenLog = nullptr;
}

void noteButton(const char* label, int x, int y, int w, int h) {
    if (OpenLog == nullptr) return;
    DrawnButton button{label, x, y, w, h, 0, 0, -1, -1};
    // The label has to be drawn, and so noted, before the button is: its box is copied from the
    // newest entry. Without a label the box stays 0, 0, -1, -1, whose right edge lies left of its
    // left edge, meaning empty.
    if (label[0] != '\0' && !OpenLog->labels.empty()) {
        const DrawnLabel& drawn = OpenLog->labels.back();
        button.left = drawn.left;
        button.top = drawn.top;
        button.right = drawn.right;
        button.bottom = drawn.bottom;
    }
    OpenLog->buttons.push_back(button);
}

double paletteContrast(uint8_t a, uint8_t b) {
    const double la = luminances()[a];
    const double lb = luminances()[b];
    // The order of the two entries does not matter. Equal luminances give 1, and white (1.0)
    // against black (0.0) gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int textWidth(const char* text, int scale, int squeeze) {
    int width = 0;
    bool endsWithGlyph = false;
    for (const char* p = text; *p; ++p) {
        if (*p == ' ') {
            width += 3 * scale;
            endsWithGlyph = false;
        } else {
            width += 6 * scale - squeeze;
            endsWithGlyph = true;
        }
    }
    // Takes off the gap after the last glyph, which squeezing has already narrowed. "AB" at scale
    // 2 with squeeze 1 is 11 + 11 - 1 = 21: the second glyph starts at 11 and is 10 wide. After a
    // closing space nothing is taken off.
    if (endsWithGlyph) width -= scale - squeeze;
    return width;
}

Mask textMask(const char* text, int scale, int squeeze) {
    const int rise = holdsUmlautCapital(text) ? UmlautRise : 0;
    Mask mask = makeMask(textWidth(text, scale, squeeze) + 6 * scale, (8 + rise) * scale);
    mask.rise = rise * scale;
    // Turns one font pixel into a block of scale x scale mask pixels. The row counts from the top
    // of the mask, the rise included, and nothing is checked against the mask's edges.
    auto set = [&mask, scale](int pen, int row, int column) {
        for (int j = 0; j < scale; ++j) {
            for (int i = 0; i < scale; ++i) {
                const int x = pen + column * scale + i;
                const int y = row * scale + j;
                mask.bits[static_cast<size_t>(y) * mask.width + x] = 1;
            }
        }
    };
    int pen = 0;
    for (const char* p = text; *p; ++p) {
        const uint8_t c = static_cast<uint8_t>(*p);
        if (c == ' ') {
            pen += 3 * scale;
            continue;
        }
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 5; ++column) {
                // Letters without dots are moved down by the same rise, so that all capitals of
                // the text keep one line.
                if (fontPixel(c, row, column)) set(pen, rise + row, column);
            }
        }
        if (umlautBase(c) != 0) {
            for (int column = 0; column < 5; ++column) {
                if (UmlautDots[column] == '#') set(pen, 0, column);
            }
        }
        pen += 6 * scale - squeeze;
    }
    return mask;
}

void drawLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour, int scale) {
    const Mask mask = textMask(text, scale);
    // Noted before painting, since noteLabel measures the contrast against the pixels still on the
    // canvas.
    noteLabel(canvas, text, mask, x, y, colour, -1);
    paintMask(canvas, mask, x, y, colour);
}

void drawShadowLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour, int shadow,
                     int scale, int squeeze) {
    const Mask mask = textMask(text, scale, squeeze);
    noteLabel(canvas, text, mask, x, y, colour, -1);
    // The shadow goes first, so that the glyphs cover it where the two overlap.
    if (shadow >= 0) {
        paintMask(canvas, mask, x + scale, y + scale, static_cast<uint8_t>(shadow));
    }
    paintMask(canvas, mask, x, y, colour);
}

void drawCentredLabel(Canvas& canvas, const char* text, int cx, int y, uint8_t colour, int shadow,
                      int scale) {
    drawShadowLabel(canvas, text, cx - textWidth(text, scale) / 2, y, colour, shadow, scale);
}

void drawOutlinedLabel(Canvas& canvas, const char* text, int x, int y, uint8_t colour,
                       uint8_t outline, int scale) {
    const Mask mask = textMask(text, scale);
    noteLabel(canvas, text, mask, x, y, colour, outline);
    outlineMask(canvas, mask, x, y, outline);
    paintMask(canvas, mask, x, y, colour);
}

void drawHeading(Canvas& canvas, const char* text, int x, int y, int scale, Ramp ramp, int levelTop,
                 int levelBottom, uint8_t outline, uint8_t shadow, bool centred) {
    const Mask mask = textMask(text, scale);
    if (centred) x -= textWidth(text, scale) / 2;
    // Shadow: the outlined shape shifted down-right.
    Mask grown = makeMask(mask.width + 2, mask.height + 2);
    grown.rise = mask.rise;
    for (int j = 0; j < grown.height; ++j) {
        for (int i = 0; i < grown.width; ++i) {
            bool on = false;
            for (int dj = -1; dj <= 1 && !on; ++dj) {
                // Lights a pixel when it or one of its eight neighbours is lit in the mask. The
                // grown mask has a border of one pixel, so its (i, j) is the mask's (i - 1, j -
                // 1), and maskAt is also asked for places outside the mask.
                for (int di = -1; di <= 1 && !on; ++di) on = maskAt(mask, i - 1 + di, j - 1 + dj);
            }
            grown.bits[static_cast<size_t>(j) * grown.width + i] = on ? 1 : 0;
        }
    }
    // The order is shadow, outline, letters, each covering the last. Painting the grown shape one
    // pixel up and left brings it back over the letters.
    paintMask(canvas, grown, x - 1 + scale, y - 1 + scale, shadow);
    paintMask(canvas, grown, x - 1, y - 1, outline);
    for (int j = 0; j < mask.height; ++j) {
        // Levels are in sixteenths of a ramp step. From 10 to 5 over 16 rows, row 0 gets 160, row
        // 7 gets 160 - 37 = 123 and row 15 gets 80. A mask of one row would divide by zero, hence
        // the other branch.
        const int level16 =
            mask.height > 1 ? levelTop * 16 + (levelBottom - levelTop) * 16 * j / (mask.height - 1)
                            : levelTop * 16;
        for (int i = 0; i < mask.width; ++i) {
            if (!maskAt(mask, i, j)) continue;
            const int top = y - mask.rise;
            uint8_t c = rampColour(ramp, level16, x + i, top + j);
            // A glint on the upper edge of every stroke.
            if (!maskAt(mask, i, j - 1)) c = rampEntry(ramp, levelTop + 2);
            setPixel(canvas, x + i, top + j, c);
        }
    }
}

void drawColourHeading(Canvas& canvas, const char* text, int cx, int y, int scale) {
    static const Ramp stoneColours[6] = {{64, 12},  {76, 12},  {88, 12},
                                         {100, 12}, {112, 12}, {124, 12}};
    int x = cx - textWidth(text, scale) / 2;
    int letter = 0;
    for (const char* p = text; *p; ++p) {
        const char one[2] = {*p, 0};
        if (*p != ' ') {
            // Not centred here, as x already starts half the whole text's width left of cx. Spaces
            // use up no colour, and the seventh letter takes the first ramp again.
            drawHeading(canvas, one, x, y, scale, stoneColours[letter % 6], 10, 5, 16, 16, false);
            ++letter;
        }
        // The same advances as in textWidth, on which the centring rests.
        x += (*p == ' ' ? 3 : 6) * scale;
    }
}

int mosaicTextWidth(const char* text, int tile) {
    return textWidth(text, tile);
}

int drawMosaicText(Canvas& canvas, const char* text, int x, int y, int tile,
                   const Ramp* letterRamps, int rampCount, uint8_t joint) {
    int pen = x;
    int letter = 0;
    for (const char* p = text; *p; ++p) {
        const uint8_t c = static_cast<uint8_t>(*p);
        if (c == ' ') {
            pen += 3 * tile;
            continue;
        }
        // The ramps repeat when there are more letters than ramps, so rampCount must be at least
        // 1.
        const Ramp ramp = letterRamps[letter % rampCount];
        ++letter;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (!fontPixel(c, row, column)) continue;
                const int tx = pen + column * tile;
                const int ty = y + row * tile;
                // Joint colour around the tile, then the bevelled tile itself.
                fillRect(canvas, tx, ty, tile, tile, joint);
                // The level varies between 5 and 7 from tile to tile. It depends only on the
                // tile's place, so drawing again gives the same picture.
                const int base = 6 + (static_cast<int>(hashPoint(tx, ty, 77) % 3) - 1);
                bevelGradientBox(canvas, tx, ty, tile - 1, tile - 1, ramp, base + 1, base - 1, 1,
                                 false);
                setPixel(canvas, tx + 1, ty + 1, rampEntry(ramp, ramp.count - 1));
            }
        }
        pen += 6 * tile;
    }
    // Leaves out the gap after the last letter: "AB" with tiles of 4 gives 48 - 4 = 44, as
    // mosaicTextWidth does for a text that ends in a letter.
    return pen - x - tile;
}
