// What the desktop program does around the game: its command line, the
// remembered window, the search for the game data before anything starts,
// and remembering the window when the game has ended.
#pragma once

#include <string>
#include <vector>

// Fixed when the program is built.
struct ProgramFacts {
    const char* version;           // the project's version, for --version
    const char* installedDataDir;  // where an installation puts the game data
};

// Reads the command line and the settings file and finds the game data.
// Returns -1 when the game is to run, otherwise the exit status the program
// ends with at once: 0 after --help or --version, 2 for a bad command line
// (the reason on stderr), 1 when no directory holds the game data (the
// directories searched on stderr, and in a message box on a display).
int startDesktopProgram(int argc, char** argv, const ProgramFacts& facts);

// Names the game data files found damaged or missing (each "NAME: why") on
// stderr, and in a message box on a display; the program then ends with 1.
void reportDamagedData(const std::vector<std::string>& files);

// Remembers the window as the game left it.
void finishDesktopProgram();
