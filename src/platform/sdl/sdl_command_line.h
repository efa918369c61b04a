// The desktop program's command line: what each option asks for, the help
// text, and the parsing (getopt_long). Every option is optional; without
// any the game starts as the settings file (or its defaults) says.
#pragma once

#include <optional>
#include <string>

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
    std::optional<bool> targetFrame;  // --target-frame yes|no
};

constexpr int LargestScale = 16;

// Parses argv. Returns false, with a one-line reason in `error`, for an
// unknown option, a missing or bad value, or an argument that is no option.
bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error);

// The text that --help prints.
const char* commandLineHelp();
