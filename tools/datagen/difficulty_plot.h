// The curve of the level set as a picture: for every level the shares of
// random and of best-points playouts that clear it, with the mean of each
// block of 10 levels, written as a PNG in the shared palette.
#pragma once

#include <string>

struct LevelSet;

bool writeDifficultyPlot(const LevelSet& set, const std::string& pngPath);
