// The desktop program's command line: one table of the options, from which
// the parsing (getopt_long), the help text and the shells' completion
// scripts (sdl_completion.h) are all made. Every option is optional; without any the game
// starts as the settings file (or its defaults) says.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_scaling.h"

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<bool> fullscreen;  // -f (true) or -w (false); the last one counts
    int scale = 0;                   // --scale N: a window of N x 320 by N x 240; 0 not given
    std::optional<Scaling> scaling;
    std::string dataDir;  // --data-dir: searched first for the game data
    std::optional<Language> language;
    std::optional<int> screenshotScale;  // --screenshot-scale (see sdl_screenshots.h)
    std::optional<bool> targetFrame;     // --target-frame yes|no
    std::optional<bool> introSkip;       // --intro-skip yes|no
    std::optional<bool> quick;           // --quick yes|no
};

constexpr int LargestScale = 16;

// What a shell offers to complete an option's value with.
enum class ValueKind { Words, Directory };

// One option: its names, its value (if it takes one) and its help.
struct OptionRow {
    const char* name;   // the long name, without "--"
    char letter;        // the short name, or 0 for none
    const char* value;  // the value's name in the help ("N", "MODE"), nullptr for none
    ValueKind kind;     // what completes the value
    const char* help;   // lines of help, separated by '\n'
    std::vector<std::string> (*words)();  // the values a shell offers (ValueKind::Words)
};

// Every option, in the order the help lists them.
std::span<const OptionRow> commandLineOptions();

// Parses argv. Returns false, with a one-line reason in `error`, for an
// unknown option, a missing or bad value, or an argument that is no option.
bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error);

// The text that --help prints.
std::string commandLineHelp();
