// Drawn on the generator's canvas with the game's own font. The share axis
// is logarithmic, so a curve that falls by the same ratio from level to
// level is a straight line.
#include "datagen/difficulty_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datagen/canvas.h"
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

constexpr int Width = 720;
constexpr int Height = 460;
constexpr int Left = 70;
constexpr int Right = 20;
constexpr int Top = 52;
constexpr int Bottom = 50;
constexpr int PlotWidth = Width - Left - Right;
constexpr int PlotHeight = Height - Top - Bottom;
constexpr int LevelsPerBlock = 10;
constexpr int LevelsPerLabel = 20;
constexpr double LowestShare = 0.0005;  // the bottom of the axis; 0 is drawn there
constexpr double HighestShare = 1.0;

struct Painter {
    Canvas& canvas;
    int levels;
    int xOf(int level) const {
        return Left + (level - 1) * (PlotWidth - 1) / std::max(1, levels - 1);
    }
    int yOf(double share) const {
        const double clamped = std::clamp(share, LowestShare, HighestShare);
        const double up = std::log(clamped / LowestShare) / std::log(HighestShare / LowestShare);
        return Top + PlotHeight - 1 - static_cast<int>(up * (PlotHeight - 1));
    }
};

void drawAxes(const Painter& painter, Canvas& canvas) {
    char text[32];
    const double marks[] = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0};
    for (double share : marks) {
        const int y = painter.yOf(share);
        for (int x = Left; x < Left + PlotWidth; ++x) setPixel(canvas, x, y, PlotGrid);
        std::snprintf(text, sizeof text, share < 0.01 ? "%.1f%%" : "%.0f%%", share * 100);
        drawLabel(canvas, text, Left - 8 - textWidth(text), y - 4, PlotInk);
    }
    for (int level = 1; level <= painter.levels; level += LevelsPerLabel) {
        const int x = painter.xOf(level);
        for (int y = Top; y < Top + PlotHeight; ++y) setPixel(canvas, x, y, PlotGrid);
        std::snprintf(text, sizeof text, "%d", level);
        drawLabel(canvas, text, x - textWidth(text) / 2, Top + PlotHeight + 8, PlotInk);
    }
    frameRect(canvas, Left, Top, PlotWidth, PlotHeight, PlotInk);
}

template <typename Share>
void drawCurve(const Painter& painter, Canvas& canvas, const LevelSet& set, Share share,
               uint8_t dot, uint8_t block) {
    for (int first = 1; first <= painter.levels; first += LevelsPerBlock) {
        const int last = std::min(painter.levels, first + LevelsPerBlock - 1);
        double sum = 0;
        for (int level = first; level <= last; ++level) sum += share(set.levels[level - 1]);
        const int y = painter.yOf(sum / (last - first + 1));
        drawLine(canvas, painter.xOf(first), y, painter.xOf(last), y, block);
        drawLine(canvas, painter.xOf(first), y + 1, painter.xOf(last), y + 1, block);
    }
    for (int level = 1; level <= painter.levels; ++level) {
        fillRect(canvas, painter.xOf(level) - 1, painter.yOf(share(set.levels[level - 1])) - 1, 3,
                 3, dot);
    }
}

}  // namespace

bool writeDifficultyPlot(const LevelSet& set, const std::string& pngPath) {
    const int levels = static_cast<int>(set.levels.size());
    if (levels == 0) return false;
    Canvas canvas = makeCanvas(Width, Height, PlotPaper);
    const Painter painter{canvas, levels};
    drawAxes(painter, canvas);
    drawCurve(
        painter, canvas, set, [](const ShippedLevel& l) { return l.randomShare; }, RandomDot,
        RandomBlock);
    drawCurve(
        painter, canvas, set, [](const ShippedLevel& l) { return l.bestPointsShare; },
        BestPointsDot, BestPointsBlock);

    drawLabel(canvas, "Share of playouts that clear each level (dots) and the mean of each", Left,
              8, PlotInk);
    drawLabel(canvas, "block of 10 levels (bars), on a logarithmic scale:", Left, 20, PlotInk);
    drawLabel(canvas, "random legal play", Left, 34, RandomDot);
    drawLabel(canvas, "best points now", Left + 20 + textWidth("random legal play"), 34,
              BestPointsDot);
    drawLabel(canvas, "level", Left + PlotWidth / 2 - textWidth("level") / 2, Top + PlotHeight + 26,
              PlotInk);

    const PaletteBytes6 palette = designPalette();
    return writePng(pngPath, canvas.pixels.data(), canvas.width, canvas.height, palette.data());
}
