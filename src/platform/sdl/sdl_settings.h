// The window as the player left it and the language chosen, kept between
// runs in $XDG_CONFIG_HOME/steine/steine.cfg (by default ~/.config/steine/):
// plain "key = value" lines, one per setting, read at start and written at
// exit.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_scaling.h"

struct WindowSettings {
    bool fullscreen = false;
    int width = 960;  // the window's size when it is not full-screen
    int height = 720;
    Scaling scaling = Scaling::Sharp;
    // Only a language the player chose is remembered; without one the
    // game follows the system's locale.
    std::optional<Language> language;
    int screenshotScale = 1;  // the screen's own size (see sdl_screenshots.h)
};

// The sizes a window may be remembered with.
constexpr int SmallestWindowWidth = 320;
constexpr int SmallestWindowHeight = 240;
constexpr int LargestWindowSide = 16384;

// Reads settings from the text of a settings file into `settings`. A line
// that is damaged, names no known setting or holds a value it cannot take
// is left out with one note on stderr (naming `source` and the line); the
// settings keep what they held for it. Blank lines and lines starting with
// '#' are skipped.
void parseSettings(const std::string& text, const std::string& source, WindowSettings& settings);

// The text of a settings file holding `settings` (a setting without a
// value, such as a language never chosen, has no line).
std::string settingsText(const WindowSettings& settings);

// The directory of the settings file; empty when there is no home either.
std::string settingsDirectory();

constexpr const char* SettingsFileName = "steine.cfg";

// The settings file's settings over the defaults. A missing file gives the
// defaults without a note.
WindowSettings loadSettings();
// Writes the settings file (creating its directory); false when that fails.
bool saveSettings(const WindowSettings& settings);
