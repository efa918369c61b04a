// Drawn on the generator's canvas with the game's own font. The share axis
// of the upper panel is logarithmic, so a curve that falls by the same ratio
// from level to level is a straight line; the lower panel is linear.
#include "datagen/difficulty_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datagen/canvas.h"
#include "datagen/deal_search.h"
#include "datagen/levels.h"
#include "datagen/palette_design.h"
#include "datagen/text_art.h"
#include "platform/png/png_writer.h"

namespace {

// Standard display colours at the start of the shared palette.
constexpr uint8_t PlotInk = 0;
constexpr uint8_t PlotPaper = 15;
constexpr uint8_t PlotGrid = 7;
constexpr uint8_t RandomDot = 1;
constexpr uint8_t RandomBlock = 9;
constexpr uint8_t BestPointsDot = 4;
constexpr uint8_t BestPointsBlock = 12;
constexpr uint8_t LookAheadDot = 2;
constexpr uint8_t LookAheadBlock = 10;
constexpr uint8_t EarlyDot = 5;
constexpr uint8_t DeadliestDot = 6;

// The plot area is 720 - 70 - 20 = 630 pixels wide, x from 70 to 699; the left margin has to hold
// the percentage labels.
constexpr int Width = 720;
constexpr int Left = 70;
constexpr int Right = 20;
constexpr int PlotWidth = Width - Left - Right;
constexpr int SharesTop = 52;
constexpr int SharesHeight = 360;
// The 80 pixels between the panels hold, from the top down, the upper panel's level numbers, its
// "level" caption, and the title and key of the lower panel, which are placed upwards from
// EndsTop.
constexpr int EndsTop = SharesTop + SharesHeight + 80;
constexpr int EndsHeight = 200;
constexpr int Height = EndsTop + EndsHeight + 50;
constexpr int LevelsPerBlock = 10;
constexpr int LevelsPerLabel = 20;
// It must stay above 0, because yOf divides by it and takes the log of the result.
constexpr double LowestShare = 0.0005;  // the bottom of the log axis; 0 is drawn there
constexpr double HighestShare = 1.0;

struct Panel {
    int levels;
    int top;
    int height;
    bool logarithmic;
    // Level 1 falls on the left edge and the last level on the last pixel inside the right one:
    // with 200 levels, level 101 gives 70 + 100 * 629 / 199 = 386. The multiplication comes first
    // so that the integer division loses less than a pixel. max keeps a set of one level from
    // dividing by zero.
    int xOf(int level) const {
        return Left + (level - 1) * (PlotWidth - 1) / std::max(1, levels - 1);
    }
    // y grows downwards, so the height above the bottom is subtracted. In the upper panel a share
    // of 0.1 lies at log(200) / log(2000) = 0.697 of the height, which gives 52 + 359 - 250 = 161.
    int yOf(double share) const {
        // Clamping comes before the log: a share of 0 would otherwise give minus infinity, which
        // cannot be converted to a pixel.
        const double clamped = std::clamp(share, logarithmic ? LowestShare : 0.0, HighestShare);
        const double up =
            logarithmic ? std::log(clamped / LowestShare) / std::log(HighestShare / LowestShare)
                        : clamped;
        return top + height - 1 - static_cast<int>(up * (height - 1));
    }
};

void drawAxes(const Panel& panel, Canvas& canvas) {
    char text[32];
    const double logMarks[] = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0};
    const double linearMarks[] = {0, 0.25, 0.5, 0.75, 1.0};
    const double* marks = panel.logarithmic ? logMarks : linearMarks;
    // Must match the lengths of the two mark arrays, since the pointer above no longer carries
    // them.
    const int markCount = panel.logarithmic ? 10 : 5;
    for (int k = 0; k < markCount; ++k) {
        const double share = marks[k];
        const int y = panel.yOf(share);
        for (int x = Left; x < Left + PlotWidth; ++x) setPixel(canvas, x, y, PlotGrid);
        // Shares below 1% get a decimal, or 0.001 would be printed as 0%; the zero of the linear
        // panel stays a plain 0%.
        std::snprintf(text, sizeof text, share > 0 && share < 0.01 ? "%.1f%%" : "%.0f%%",
                      share * 100);
        drawLabel(canvas, text, Left - 8 - textWidth(text), y - 4, PlotInk);
    }
    // Labels fall on 1, 21, 41 and so on, so with 200 levels the last one is 181.
    for (int level = 1; level <= panel.levels; level += LevelsPerLabel) {
        const int x = panel.xOf(level);
        for (int y = panel.top; y < panel.top + panel.height; ++y) setPixel(canvas, x, y, PlotGrid);
        std::snprintf(text, sizeof text, "%d", level);
        drawLabel(canvas, text, x - textWidth(text) / 2, panel.top + panel.height + 8, PlotInk);
    }
    // Drawn after the grid, so that the frame covers the grid lines that run along the edges.
    frameRect(canvas, Left, panel.top, PlotWidth, panel.height, PlotInk);
    drawLabel(canvas, "level", Left + PlotWidth / 2 - textWidth("level") / 2,
              panel.top + panel.height + 26, PlotInk);
}

// `share` is called with a ShippedLevel and returns the value to plot. The set must hold at least
// panel.levels levels.
template <typename Share>
void drawDots(const Panel& panel, Canvas& canvas, const LevelSet& set, Share share, uint8_t dot) {
    for (int level = 1; level <= panel.levels; ++level) {
        fillRect(canvas, panel.xOf(level) - 1, panel.yOf(share(set.levels[level - 1])) - 1, 3, 3,
                 dot);
    }
}

// The bar shows the arithmetic mean of the shares, on the logarithmic axis too, so one high share
// in a block lifts it well above most of the dots.
template <typename Share>
void drawCurve(const Panel& panel, Canvas& canvas, const LevelSet& set, Share share, uint8_t dot,
               uint8_t block) {
    for (int first = 1; first <= panel.levels; first += LevelsPerBlock) {
        // The last block may be short: 25 levels give blocks 1-10, 11-20 and 21-25, and the last
        // sum is divided by 5.
        const int last = std::min(panel.levels, first + LevelsPerBlock - 1);
        double sum = 0;
        for (int level = first; level <= last; ++level) sum += share(set.levels[level - 1]);
        const int y = panel.yOf(sum / (last - first + 1));
        drawLine(canvas, panel.xOf(first), y, panel.xOf(last), y, block);
        drawLine(canvas, panel.xOf(first), y + 1, panel.xOf(last), y + 1, block);
    }
    // The dots go on last, so that the bars do not hide them.
    drawDots(panel, canvas, set, share, dot);
}

// A dashed line across the panel at a limit.
void drawLimit(const Panel& panel, Canvas& canvas, double share, int fromLevel, uint8_t colour) {
    const int y = panel.yOf(share);
    for (int x = panel.xOf(fromLevel); x < Left + PlotWidth; ++x) {
        // Four pixels on and four off, counted from the canvas edge and not from the start of the
        // line: x 72..75 is drawn, 76..79 left out.
        if (x / 4 % 2 == 0) setPixel(canvas, x, y, colour);
    }
}

// Labels side by side from the left edge.
void drawKey(Canvas& canvas, int y, const char* const* labels, const uint8_t* colours, int count) {
    int x = Left;
    for (int k = 0; k < count; ++k) {
        drawLabel(canvas, labels[k], x, y, colours[k]);
        x += textWidth(labels[k]) + 20;
    }
}

}  // namespace

bool writeDifficultyPlot(const LevelSet& set, const std::string& pngPath) {
    const int levels = static_cast<int>(set.levels.size());
    // An empty set has nothing to plot; no file is written.
    if (levels == 0) return false;
    Canvas canvas = makeCanvas(Width, Height, PlotPaper);

    const Panel shares{levels, SharesTop, SharesHeight, true};
    drawAxes(shares, canvas);
    drawCurve(
        shares, canvas, set, [](const ShippedLevel& l) { return l.randomShare; }, RandomDot,
        RandomBlock);
    drawCurve(
        shares, canvas, set, [](const ShippedLevel& l) { return l.bestPointsShare; }, BestPointsDot,
        BestPointsBlock);
    drawCurve(
        shares, canvas, set, [](const ShippedLevel& l) { return l.lookAheadShare; }, LookAheadDot,
        LookAheadBlock);
    drawLabel(canvas, "Share of playouts that clear each level (dots) and the mean of each", Left,
              8, PlotInk);
    // The block length in this text is written by hand and has to follow LevelsPerBlock.
    drawLabel(canvas, "block of 10 levels (bars), on a logarithmic scale:", Left, 20, PlotInk);
    const char* const players[] = {"random legal play", "best points now", "one stone ahead"};
    const uint8_t playerColours[] = {RandomDot, BestPointsDot, LookAheadDot};
    drawKey(canvas, 34, players, playerColours, 3);

    const Panel ends{levels, EndsTop, EndsHeight, false};
    drawAxes(ends, canvas);
    drawLimit(ends, canvas, BlockedEarlyLimit, 1, EarlyDot);
    // This limit is drawn from level 21 on. With fewer than 21 levels that x lies beyond the right
    // edge and nothing is drawn.
    drawLimit(ends, canvas, DeadliestStoneLimit, 21, DeadliestDot);
    drawDots(
        ends, canvas, set, [](const ShippedLevel& l) { return l.randomEnds.blockedEarly; },
        EarlyDot);
    drawDots(
        ends, canvas, set, [](const ShippedLevel& l) { return l.randomEnds.deadliestStone; },
        DeadliestDot);
    drawLabel(canvas, "Where random play ends (dots), with the limits (dashes):", Left,
              EndsTop - 42, PlotInk);
    // The 30 repeats EarlyStones by hand; the text must change with the constant.
    const char* const endLabels[] = {"playouts blocked before stone 30",
                                     "blocked playouts the deadliest stone ends"};
    const uint8_t endColours[] = {EarlyDot, DeadliestDot};
    drawKey(canvas, EndsTop - 28, endLabels, endColours, 2);

    // The canvas holds palette indices, so the picture needs the palette the colour constants
    // above refer to.
    const PaletteBytes6 palette = designPalette();
    return writePng(pngPath, canvas.pixels.data(), canvas.width, canvas.height, palette.data());
}
