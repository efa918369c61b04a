// Where the platform's file services look for the game's files.
#pragma once

#include <string>

// The data directory holds the generated pictures, palette, font and the
// pristine level files and is only read. The user directory receives every
// write (high-score tables, progress, saves) and is searched first, so a
// player's files survive a rebuild or reinstall. An empty path means none.
void setFileDirectories(const std::string& dataDir, const std::string& userDir);

const std::string& dataDirectory();
const std::string& userDirectory();

// True for a plain file name: no path separator, no "..", not empty.
bool isPlainFileName(const char* name);
