// The curve of the level set as a picture. The upper panel shows for every
// level the shares of random, best-points and look-ahead playouts that
// clear it, with the mean of each block of 10 levels; the lower one where
// random play ends: the share of its playouts blocked before stone 30 and
// the share of the blocked ones that the deadliest single stone ends, with
// their limits. Written as a PNG in the shared palette.
#pragma once

#include <string>

struct LevelSet;

bool writeDifficultyPlot(const LevelSet& set, const std::string& pngPath);
