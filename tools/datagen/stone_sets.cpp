/*
 * Paints the stones of four sets and assembles a set's whole 320 x 200 sheet. In sets 1, 2 and 4 a
 * symbol starts as a predicate over the unit square, is sampled into a mask at the wanted size,
 * and is laid over a body shaded pixel by pixel. Set 3 draws its pips as discs straight onto the
 * body. The same body outline and edge distance serve all four painters, so bevels and frames
 * follow the rounded corners. No state is kept between calls: a stone depends on its arguments
 * alone, grain included, because the noise seed comes from colour and pattern.
 */
#include "datagen/stone_sets.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "datagen/palette_design.h"
#include "datagen/sheet_panels.h"

namespace {

// A symbol is a predicate over unit coordinates (0..1 across the stone).
using Shape = std::function<bool(double, double)>;

// Compares squared lengths, so no square root is needed; a point exactly on the rim counts as
// inside.
bool inCircle(double x, double y, double cx, double cy, double r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Even-odd rule: each edge that crosses the horizontal through y to the right of x flips the
// answer. For the triangle of geometricSymbol and the point (0.5, 0.5), the right edge crosses at
// x 0.667 and flips it, the left one at 0.333 does not, so the point is inside. An empty list
// gives false, as the loop never runs.
bool inPolygon(double x, double y, const std::vector<Point>& p) {
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Holds only when the edge's ends lie on different sides of y. That skips horizontal
        // edges, which would make the division below one by zero, and counts a corner shared by
        // two edges once when the outline passes through it.
        if ((p[i].y > y) != (p[j].y > y) &&
            x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
            inside = !inside;
        }
    }
    return inside;
}

// True within `half` of the segment, so the stroke is 2 * half wide with round ends. The two end
// points must differ, since the squared length is the divisor of t.
bool nearSegment(double x, double y, double x0, double y0, double x1, double y1, double half) {
    const double vx = x1 - x0;
    const double vy = y1 - y0;
    double t = ((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy);
    // Without the clamp the stroke would run on along the whole line; with it, points beyond an
    // end are measured from that end.
    t = std::clamp(t, 0.0, 1.0);
    const double dx = x - (x0 + vx * t);
    const double dy = y - (y0 + vy * t);
    return dx * dx + dy * dy <= half * half;
}

std::vector<Point> unitStar(double r1, double r2, int points, double rotation) {
    return starPoints(0.5, 0.5, r1, r2, points, rotation);
}

// ---- the symbols of each set -------------------------------------------------

Shape geometricSymbol(int pattern) {
    switch (pattern) {
        case 1:  // disc
            // The lambdas here capture nothing, so the returned Shape can safely outlive this
            // call.
            return [](double x, double y) { return inCircle(x, y, 0.5, 0.5, 0.25); };
        case 2:  // triangle
            return [](double x, double y) {
                return inPolygon(x, y, {{0.5, 0.2}, {0.8, 0.74}, {0.2, 0.74}});
            };
        case 3:  // square
            return
                [](double x, double y) { return x >= 0.27 && x <= 0.73 && y >= 0.27 && y <= 0.73; };
        case 4:  // plus
            return [](double x, double y) {
                const bool across = y >= 0.4 && y <= 0.6 && x >= 0.2 && x <= 0.8;
                const bool down = x >= 0.4 && x <= 0.6 && y >= 0.2 && y <= 0.8;
                return across || down;
            };
        case 5:  // five-pointed star
            return [](double x, double y) { return inPolygon(x, y, unitStar(0.34, 0.15, 5, 0)); };
        default:  // heart
            // The circles overlap slightly in the middle (0.515 against 0.485), and the triangle
            // starts at 0.46, below their centres, so the three parts join without a gap.
            return [](double x, double y) {
                return inCircle(x, y, 0.37, 0.41, 0.145) || inCircle(x, y, 0.63, 0.41, 0.145) ||
                       inPolygon(x, y, {{0.235, 0.46}, {0.765, 0.46}, {0.5, 0.79}});
            };
    }
}

Shape natureSymbol(int pattern) {
    switch (pattern) {
        case 1:  // sun: a disc with eight rays
            return [](double x, double y) {
                if (inCircle(x, y, 0.5, 0.5, 0.15)) return true;
                for (int k = 0; k < 8; ++k) {
                    const double a = Pi * k / 4;
                    // y grows downwards, hence the minus before the cosine: k = 0 points straight
                    // up, and k = 2 gives a ray from (0.72, 0.5) to (0.83, 0.5). The ray's round
                    // end reaches in to 0.18, which leaves a ring of 0.03 clear round the disc of
                    // 0.15.
                    const double sx = 0.5 + 0.22 * sineOf(a);
                    const double sy = 0.5 - 0.22 * cosineOf(a);
                    const double ex = 0.5 + 0.33 * sineOf(a);
                    const double ey = 0.5 - 0.33 * cosineOf(a);
                    if (nearSegment(x, y, sx, sy, ex, ey, 0.04)) return true;
                }
                return false;
            };
        case 2:  // crescent moon
            return [](double x, double y) {
                // The second circle bites out the upper right, centre included, and leaves the
                // crescent at the lower left.
                return inCircle(x, y, 0.5, 0.5, 0.29) && !inCircle(x, y, 0.64, 0.4, 0.24);
            };
        case 3:  // leaf with its stem
            return [](double x, double y) {
                // A lens between two circles, along the diagonal.
                const bool lens =
                    inCircle(x, y, 0.34, 0.34, 0.33) && inCircle(x, y, 0.66, 0.66, 0.33);
                const bool stem = nearSegment(x, y, 0.66, 0.66, 0.8, 0.8, 0.035);
                const bool vein = nearSegment(x, y, 0.3, 0.3, 0.62, 0.62, 0.02);
                return (lens && !vein) || stem;
            };
        case 4:  // water drop
            return [](double x, double y) {
                // At the triangle's base, y 0.53, the circle is 0.187 wide to each side and the
                // triangle 0.185, so the outline passes from one to the other without a step.
                return inCircle(x, y, 0.5, 0.6, 0.2) ||
                       inPolygon(x, y, {{0.5, 0.17}, {0.685, 0.53}, {0.315, 0.53}});
            };
        case 5:  // flower: five petals round a hole
            return [](double x, double y) {
                // The hole has to be tested first, because the disc of 0.13 below covers it and
                // would fill it in.
                if (inCircle(x, y, 0.5, 0.5, 0.07)) return false;
                if (inCircle(x, y, 0.5, 0.5, 0.13)) return true;
                for (int k = 0; k < 5; ++k) {
                    const double a = 2 * Pi * k / 5;
                    if (inCircle(x, y, 0.5 + 0.19 * sineOf(a), 0.5 - 0.19 * cosineOf(a), 0.11)) {
                        return true;
                    }
                }
                return false;
            };
        default:  // fir tree
            return [](double x, double y) {
                // The parts overlap in height (0.3 to 0.44, then 0.64 to 0.66), which keeps tiers
                // and trunk in one piece.
                return inPolygon(x, y, {{0.5, 0.16}, {0.7, 0.44}, {0.3, 0.44}}) ||
                       inPolygon(x, y, {{0.5, 0.3}, {0.77, 0.66}, {0.23, 0.66}}) ||
                       (x >= 0.45 && x <= 0.55 && y >= 0.64 && y <= 0.8);
            };
    }
}

Shape boldSymbol(int pattern) {
    switch (pattern) {
        case 1:  // thick ring
            return [](double x, double y) {
                return inCircle(x, y, 0.5, 0.5, 0.3) && !inCircle(x, y, 0.5, 0.5, 0.15);
            };
        case 2:  // diagonal cross
            return [](double x, double y) {
                return nearSegment(x, y, 0.25, 0.25, 0.75, 0.75, 0.075) ||
                       nearSegment(x, y, 0.75, 0.25, 0.25, 0.75, 0.075);
            };
        case 3:  // three bars
            return [](double x, double y) {
                if (x < 0.22 || x > 0.78) return false;
                return (y >= 0.22 && y <= 0.34) || (y >= 0.44 && y <= 0.56) ||
                       (y >= 0.66 && y <= 0.78);
            };
        case 4:  // chevron pointing up
            return [](double x, double y) {
                // Both strokes end at (0.5, 0.3), where their round ends merge into the tip.
                return nearSegment(x, y, 0.22, 0.66, 0.5, 0.3, 0.085) ||
                       nearSegment(x, y, 0.78, 0.66, 0.5, 0.3, 0.085);
            };
        case 5:  // solid block
            return [](double x, double y) { return x >= 0.3 && x <= 0.7 && y >= 0.3 && y <= 0.7; };
        default:  // hourglass
            return [](double x, double y) {
                return inPolygon(x, y, {{0.25, 0.22}, {0.75, 0.22}, {0.5, 0.5}}) ||
                       inPolygon(x, y, {{0.5, 0.5}, {0.75, 0.78}, {0.25, 0.78}});
            };
    }
}

// Pip centres of a die face, in unit coordinates.
std::vector<Point> pipPositions(int count) {
    // a and b lie equally far from the middle, so each face is symmetric. On a 25-pixel stone they
    // fall at 7, 12.5 and 18. A count outside 1 to 5 gets the six-pip face.
    const double a = 0.28, m = 0.5, b = 0.72;
    switch (count) {
        case 1:
            return {{m, m}};
        case 2:
            return {{a, a}, {b, b}};
        case 3:
            return {{a, a}, {m, m}, {b, b}};
        case 4:
            return {{a, a}, {b, a}, {a, b}, {b, b}};
        case 5:
            return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
        default:
            return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
    }
}

// Takes one sample per pixel, giving a hard 0 or 1 with no soft edge. The bits are stored row by
// row.
Mask shapeMask(const Shape& shape, int size) {
    Mask mask = makeMask(size, size);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            // The half moves the sample to the pixel's centre: at size 25, column 0 samples 0.02,
            // column 12 samples 0.5 and column 24 samples 0.98, so the symbol stays centred at any
            // size.
            const double x = (i + 0.5) / size;
            const double y = (j + 0.5) / size;
            mask.bits[static_cast<size_t>(j) * size + i] = shape(x, y) ? 1 : 0;
        }
    }
    return mask;
}

// Colours whose bodies are light get dark symbols.
bool lightBody(int colour) {
    // These numbers go with the ramps that stoneRamp returns; if a ramp there turns light or dark,
    // this test must follow, or the symbol loses its contrast.
    return colour == 2 || colour == 6;
}

// ---- bodies -----------------------------------------------------------------

int cornerRadius(int set, int size) {
    // Radii at full StoneSize, one for each set. `set` counts from 1 and is used as an index
    // unchecked; the painters pass their own fixed number. Small stones round down, and the max
    // keeps at least 1.
    const int r[StoneSetCount] = {4, 2, 5, 1};
    return std::max(1, r[set - 1] * size / StoneSize);
}

// True when the pixel belongs to the stone's outline shape.
bool inBody(int set, int i, int j, int size) {
    return insideRoundedRect(i, j, 0, 0, size, size, cornerRadius(set, size));
}

// Distance in pixels from the pixel to the nearest edge of the body outline
// (0 = an edge pixel), approximated by testing shrunken outlines.
int edgeDistance(int set, int i, int j, int size) {
    const int radius = cornerRadius(set, size);
    // Each round shrinks the outline by one more pixel on all sides and reduces the radius to
    // match, so the bands stay parallel to the corners. The first outline that no longer holds the
    // pixel gives its distance.
    for (int d = 0; d < 4; ++d) {
        if (!insideRoundedRect(i, j, d + 1, d + 1, size - 2 * (d + 1), size - 2 * (d + 1),
                               std::max(0, radius - d - 1))) {
            return d;
        }
    }
    // Means four or more. A painter that needs a deeper band must raise the loop's limit and this
    // value together.
    return 4;
}

// Order matters here: body, glint, shadow and relief are painted over one another, so the symbol
// ends up on top.
void polishedStone(Canvas& canvas, int colour, int pattern, int x, int y, int size) {
    const Ramp ramp = stoneRamp(colour);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            if (!inBody(1, i, j, size)) continue;
            const int d = edgeDistance(1, i, j, size);
            // Diagonal light: top-left bright, bottom-right deep.
            int level16 = 8 * 16 - (i + j) * 16 * 4 / (2 * size);
            uint8_t c = rampColour(ramp, level16, x + i, y + j);
            if (d == 0) {
                c = rampEntry(ramp, 1);
            } else if (d == 1) {
                // The line i + j = size runs from the top right corner to the bottom left one, so
                // the top and left edges are lit and the bottom and right ones lie in shade.
                c = (i + j < size) ? rampEntry(ramp, 10) : rampEntry(ramp, 3);
            }
            setPixel(canvas, x + i, y + j, c);
        }
    }
    // Specular glint up left.
    const double s = size / 25.0;
    // Positions and radius are given for a 25-pixel stone and scaled by s.
    fillCircle(canvas, x + 6.5 * s, y + 6.0 * s, 1.6 * s, rampEntry(ramp, 11));
    setPixel(canvas, x + static_cast<int>(9 * s), y + static_cast<int>(4 * s), rampEntry(ramp, 10));
    // Raised symbol: light on the dark colours, dark on the light ones.
    const Mask mask = shapeMask(geometricSymbol(pattern), size);
    const bool light = lightBody(colour);
    // Goes down before the relief, which covers the symbol itself and leaves the shadow showing
    // beside it.
    shadowMask(canvas, mask, x, y, 1, 1, rampEntry(ramp, light ? 5 : 2));
    if (light) {
        reliefMask(canvas, mask, x, y, rampEntry(ramp, 1), rampEntry(ramp, 3), rampEntry(ramp, 0),
                   false);
    } else {
        reliefMask(canvas, mask, x, y, rampEntry(ramp, 10), rampEntry(ramp, 11), rampEntry(ramp, 7),
                   false);
    }
}

void woodStone(Canvas& canvas, int colour, int pattern, int x, int y, int size) {
    const Ramp ramp = stoneRamp(colour);
    // Gives each of the 36 pairs of colour and pattern its own seed, so the grain differs from
    // stone to stone but is the same on every run.
    const int seed = colour * 31 + pattern * 7;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            if (!inBody(2, i, j, size)) continue;
            const int d = edgeDistance(2, i, j, size);
            // Grain: wavy stripes running across, disturbed by noise.
            const int wobble = valueNoise(i * 3, j * 12, 24, static_cast<uint32_t>(seed)) / 16;
            // The second + 9 and % 9 keep the result in 0..8 even for a negative sum. Steps of 5
            // modulo 9 scatter the dark rows: with wobble 0, rows 0, 2 and 4 get stripes 0, 1 and
            // 2 and are dark, row 6 gets 3 and is half dark, and the rest are light.
            const int stripe = ((j * 5 + wobble) % 9 + 9) % 9;
            int level16 = 7 * 16 + (stripe < 3 ? -22 : (stripe == 3 ? -10 : 4));
            level16 += (fractalNoise(i * 4, j, 8, 2, static_cast<uint32_t>(seed + 5)) - 128) / 12;
            uint8_t c = rampColour(ramp, level16, x + i, y + j);
            // Raised outer rim, then a carved groove inside it.
            if (d == 0) {
                c = rampEntry(ramp, 1);
            } else if (d == 1) {
                c = (i + j < size) ? rampEntry(ramp, 9) : rampEntry(ramp, 3);
            } else if (d == 3) {
                // Light and shade are swapped against the rim at d == 1, which makes this ring
                // look sunk. The ring at d == 2 keeps its grain and separates the two.
                c = (i + j < size) ? rampEntry(ramp, 3) : rampEntry(ramp, 8);
            }
            setPixel(canvas, x + i, y + j, c);
        }
    }
    // The symbol carved in: a dark hollow with a lit lower edge.
    const Mask mask = shapeMask(natureSymbol(pattern), size);
    const bool light = lightBody(colour);
    reliefMask(canvas, mask, x, y, rampEntry(ramp, light ? 2 : 1), rampEntry(ramp, 9),
               rampEntry(ramp, 0), true);
    // A thin glint along the carving's lower right edge.
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            // Picks pixels just outside the symbol whose upper left neighbour is inside it. In the
            // first row and column this asks maskAt for coordinate -1.
            if (!maskAt(mask, i, j) && (maskAt(mask, i - 1, j - 1)) && inBody(2, i, j, size)) {
                setPixel(canvas, x + i, y + j, rampEntry(ramp, 10));
            }
        }
    }
}

void diceStone(Canvas& canvas, int colour, int pattern, int x, int y, int size) {
    const Ramp ramp = stoneRamp(colour);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            if (!inBody(3, i, j, size)) continue;
            const int d = edgeDistance(3, i, j, size);
            // Light falls from above, not diagonally: at size 25 the level goes from 112 in the
            // top row to 82 in the bottom one.
            int level16 = 7 * 16 - (j * 16 * 2) / size;
            uint8_t c = rampColour(ramp, level16, x + i, y + j);
            if (d == 0) {
                c = rampEntry(ramp, 1);
            } else if (d <= 2) {
                const bool lit = i + j < size;
                c = rampEntry(ramp, lit ? (d == 1 ? 10 : 9) : (d == 1 ? 2 : 4));
            }
            setPixel(canvas, x + i, y + j, c);
        }
    }
    const double s = size / 25.0;
    const bool light = lightBody(colour);
    for (const Point& p : pipPositions(pattern)) {
        const double cx = x + p.x * size;
        const double cy = y + p.y * size;
        // The single pip of pattern 1 is larger than the others. stoneSymbol repeats both radii
        // for its mask, so change them in both places.
        const double r = (pattern == 1 ? 3.6 : 2.4) * s;
        // Each pip a small hollow: a dark rim up left, the fill, a light rim down right.
        fillCircle(canvas, cx + 0.5, cy + 0.5, r, rampEntry(ramp, 10));
        // The disc of entry 10 was drawn half a pixel further down and right; this one covers all
        // but its lower right rim.
        if (light) {
            shadedDisc(canvas, cx, cy, r, GreyRamp, 1, 6);
        } else {
            shadedDisc(canvas, cx, cy, r, GreyRamp, 10, 15);
        }
    }
}

// The body is one flat colour without dithering, inside a two-pixel frame and a one-pixel bevel.
void contrastStone(Canvas& canvas, int colour, int pattern, int x, int y, int size) {
    const Ramp ramp = stoneRamp(colour);
    const uint8_t ink = rampEntry(GreyRamp, 0);  // black that is not colour 0
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            if (!inBody(4, i, j, size)) continue;
            const int d = edgeDistance(4, i, j, size);
            uint8_t c = rampEntry(ramp, 7);
            if (d <= 1)
                c = ink;
            else if (d == 2)
                c = rampEntry(ramp, (i + j < size) ? 10 : 5);
            setPixel(canvas, x + i, y + j, c);
        }
    }
    const Mask mask = shapeMask(boldSymbol(pattern), size);
    // The outline comes first, so that the ink painted next keeps the symbol's full shape.
    outlineMask(canvas, mask, x, y, rampEntry(GreyRamp, 15));
    paintMask(canvas, mask, x, y, ink);
}

}  // namespace

// The symbol alone, without a body, from the same shapes that drawStone uses. Any set other than 1
// to 3 gets the bold symbols, matching the default there.
Mask stoneSymbol(int set, int pattern, int size) {
    switch (set) {
        case 1:
            return shapeMask(geometricSymbol(pattern), size);
        case 2:
            return shapeMask(natureSymbol(pattern), size);
        case 3: {
            const std::vector<Point> pips = pipPositions(pattern);
            const double r = (pattern == 1 ? 3.6 : 2.4) / StoneSize;
            // Capturing pips by reference is sound because shapeMask calls the shape only before
            // it returns; a Shape kept for later would need a copy.
            return shapeMask(
                [&pips, r](double x, double y) {
                    return std::any_of(pips.begin(), pips.end(),
                                       [&](const Point& p) { return inCircle(x, y, p.x, p.y, r); });
                },
                size);
        }
        default:
            return shapeMask(boldSymbol(pattern), size);
    }
}

// (x, y) is the stone's top left corner. Pixels outside the rounded body are not painted by the
// body loop, so the canvas shows through at the corners.
void drawStone(Canvas& canvas, int set, int colour, int pattern, int x, int y, int size) {
    switch (set) {
        case 1:
            polishedStone(canvas, colour, pattern, x, y, size);
            break;
        case 2:
            woodStone(canvas, colour, pattern, x, y, size);
            break;
        case 3:
            diceStone(canvas, colour, pattern, x, y, size);
            break;
        default:
            contrastStone(canvas, colour, pattern, x, y, size);
            break;
    }
}

// Colours run across and patterns down, both from 1: colour 3 of pattern 2 starts at (2 *
// StoneSize, StoneSize). Code that cuts stones from the sheet relies on this order.
Canvas drawStoneSheet(int set, const PictureWords& words) {
    Canvas sheet = makeCanvas(320, 200, 0);
    for (int pattern = 1; pattern <= 6; ++pattern) {
        for (int colour = 1; colour <= 6; ++colour) {
            drawStone(sheet, set, colour, pattern, StoneSize * (colour - 1),
                      StoneSize * (pattern - 1), StoneSize);
        }
    }
    drawScorePanel(sheet, words, ScorePanelX, ScorePanelY);
    drawBonusPanel(sheet, BonusPanelX, BonusPanelY);
    drawMenuBox(sheet, words, MenuBoxX, MenuBoxY);
    drawTakeBackSlices(sheet, words);
    return sheet;
}
