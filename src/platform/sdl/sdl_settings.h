// The window as the player left it, the screenshots' scale, the language,
// the switches and the stone set and board chosen, kept between runs in
// $XDG_CONFIG_HOME/steine/steine.cfg (by default ~/.config/steine/): plain
// "key = value" lines, one per setting, read at start and updated in place
// when the player changes one and at exit, so that the player's own lines
// stay.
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
    int screenshotScale = 1;   // the screen's own size (see sdl_screenshots.h)
    bool targetFrame = true;   // the cell the stone in hand would be laid in is framed
    bool quick = false;        // a click cuts the bonus panel and a rule page's build-up short
    bool plainCuts = false;    // dissolves and wipes shown as plain cuts
    bool introSkip = true;     // a click or a key skips an intro picture
    bool sound = true;         // the sounds play
    int volume = 60;           // how loud, 0..LargestSoundVolume
    bool colourMarks = false;  // every stone carries a mark of its colour
    bool takeBack = false;     // the in-game menu offers to take a stone back
    bool solverHelp = false;   // the solver's help is offered
    int stoneSet = 1;          // the stone set chosen last, 1..4
    int board = 1;             // the board chosen last, 1..3
};

// The sizes a window may be remembered with.
constexpr int SmallestWindowWidth = 320;
constexpr int SmallestWindowHeight = 240;
constexpr int LargestWindowSide = 16384;

// The directory of the settings file; empty when there is no home either.
std::string settingsDirectory();

constexpr const char* SettingsFileName = "steine.cfg";

// The settings file's settings over the defaults. A missing file gives the
// defaults without a note; a line that is damaged, names no known setting
// or holds a value it cannot take is noted and keeps the default.
WindowSettings loadSettings();
// Sets the settings' values in the settings file (creating its directory
// and the file); false with errno set when the file does not hold them.
bool saveSettings(const WindowSettings& settings);

// The player's options as the settings hold them (`language` for the
// language they leave to the system).
PlayerOptions optionsOfSettings(const WindowSettings& settings, Language language);
// The settings with the options taken over; the language only when it is
// not `current`, so that a language the system chose stays unwritten.
void takeOptions(const PlayerOptions& options, Language current, WindowSettings& settings);
