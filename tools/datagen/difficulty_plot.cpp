// Drawn on the generator's canvas with the game's own font.
#include "datagen/difficulty_plot.h"

#include <algorithm>
#include <cstdio>

#include "datagen/canvas.h"
#include "datagen/levels.h"
#include "datagen/palette_design.h"
#include "datagen/text_art.h"
#include "platform/common/png_writer.h"

namespace {

// Standard display colours at the start of the shared palette.
constexpr uint8_t PlotInk = 0;
constexpr uint8_t PlotPaper = 15;
constexpr uint8_t PlotGrid = 7;
constexpr uint8_t PlotDot = 1;
constexpr uint8_t BlockLine = 12;

constexpr int Width = 720;
constexpr int Height = 420;
constexpr int Left = 70;
constexpr int Right = 20;
constexpr int Top = 40;
constexpr int Bottom = 50;
constexpr int PlotWidth = Width - Left - Right;
constexpr int PlotHeight = Height - Top - Bottom;
constexpr int LevelsPerBlock = 20;

}  // namespace

bool writeDifficultyPlot(const LevelSet& set, const std::string& pngPath) {
    const int levels = static_cast<int>(set.levels.size());
    if (levels == 0) return false;
    double top = 0;
    for (const ShippedLevel& level : set.levels) top = std::max(top, level.clearedShare);
    const int topPercent = (static_cast<int>(top * 100) / 10 + 1) * 10;

    Canvas canvas = makeCanvas(Width, Height, PlotPaper);
    auto xOf = [&](int level) {
        return Left + (level - 1) * (PlotWidth - 1) / std::max(1, levels - 1);
    };
    auto yOf = [&](double share) {
        return Top + PlotHeight - 1 - static_cast<int>(share * 100 / topPercent * (PlotHeight - 1));
    };

    char text[64];
    for (int percent = 0; percent <= topPercent; percent += 5) {
        const int y = yOf(percent / 100.0);
        for (int x = Left; x < Left + PlotWidth; ++x) setPixel(canvas, x, y, PlotGrid);
        std::snprintf(text, sizeof text, "%d%%", percent);
        drawLabel(canvas, text, Left - 8 - textWidth(text), y - 4, PlotInk);
    }
    for (int level = 1; level <= levels; level += LevelsPerBlock) {
        const int x = xOf(level);
        for (int y = Top; y < Top + PlotHeight; ++y) setPixel(canvas, x, y, PlotGrid);
        std::snprintf(text, sizeof text, "%d", level);
        drawLabel(canvas, text, x - textWidth(text) / 2, Top + PlotHeight + 8, PlotInk);
    }
    frameRect(canvas, Left, Top, PlotWidth, PlotHeight, PlotInk);

    for (int first = 1; first <= levels; first += LevelsPerBlock) {
        const int last = std::min(levels, first + LevelsPerBlock - 1);
        double sum = 0;
        for (int level = first; level <= last; ++level) sum += set.levels[level - 1].clearedShare;
        const int y = yOf(sum / (last - first + 1));
        drawLine(canvas, xOf(first), y, xOf(last), y, BlockLine);
        drawLine(canvas, xOf(first), y + 1, xOf(last), y + 1, BlockLine);
    }
    for (int level = 1; level <= levels; ++level) {
        fillRect(canvas, xOf(level) - 1, yOf(set.levels[level - 1].clearedShare) - 1, 3, 3,
                 PlotDot);
    }

    drawLabel(canvas, "Share of random legal playouts that clear each level (dots),", Left, 8,
              PlotInk);
    drawLabel(canvas, "and the mean of each block of 20 levels (red)", Left, 20, PlotInk);
    drawLabel(canvas, "level", Left + PlotWidth / 2 - textWidth("level") / 2, Top + PlotHeight + 26,
              PlotInk);

    const PaletteBytes6 palette = designPalette();
    return writePng(pngPath, canvas.pixels.data(), canvas.width, canvas.height, palette.data());
}
