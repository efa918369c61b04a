// Where F12's screenshots go and how large they are: the folder Steine in
// the desktop's pictures directory ($XDG_PICTURES_DIR as user-dirs.dirs
// names it), else the user directory; the 320 x 200 screen as the game drew
// it, or scaled as a window shows it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/sdl_scaling.h"

// A screenshot scale is 1 (the screen's own 320 x 200 pixels), 2 to 16
// (N x 320 by N x 240, in the window's 4:3 shape and scaling) or this: the
// picture at the size the window shows it.
constexpr int ScreenshotAtWindowScale = 0;

// "1" .. "16" or "window". False, leaving `scale` as it was, for any other.
bool screenshotScaleNamed(const char* text, int* scale);
std::string screenshotScaleName(int scale);

// The pictures directory that the text of a user-dirs.dirs file names
// (XDG_PICTURES_DIR="$HOME/..." or an absolute path), `home` put in for
// $HOME. Empty when it names none, names one that is not absolute, or names
// the home directory itself (which means the desktop has none).
std::string picturesDirectory(const std::string& userDirsText, const std::string& home);

// The directory a screenshot is saved in: Steine in the pictures directory
// (created if need be), else the user directory; empty when there is none.
std::string screenshotDirectory();

// The first name in `dir` that nothing holds for a screenshot taken at
// `stamp` (its time): "steine-STAMP.png", then "steine-STAMP-2.png" and on,
// however many are taken within a second.
std::string freeScreenshotPath(const std::string& dir, const std::string& stamp);

// The size in pixels of a screenshot at `scale`; `windowWidth` and
// `windowHeight` are the picture's size in the window, for
// ScreenshotAtWindowScale (none yet: the screen's own size).
void screenshotSize(int scale, int windowWidth, int windowHeight, int* width, int* height);

// Writes the screen through the palette (6-bit components) as a new PNG
// file of `width` x `height` pixels: indexed at the screen's own size, else
// scaled with `scaling` into that size (bars where the scaling leaves
// them). False, writing nothing, when anything (a file, a link) is at
// `path` already.
bool writeScreenshot(const std::string& path, const uint8_t* screen, const uint8_t* palette6bit,
                     int width, int height, Scaling scaling);
