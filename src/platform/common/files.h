// Where the platform's file services look for the game's files.
#pragma once

#include <string>

#include "platform/platform.h"

// The data directory holds the generated pictures, palette, font and the
// pristine level files and is only read. The user directory receives every
// write (high-score tables, progress, saves) and is searched first, so a
// player's files survive a rebuild or reinstall. An empty path means none.
void setFileDirectories(const std::string& dataDir, const std::string& userDir);

// The language whose pictures the reads look for first; both backends set
// it from the player's choice, and platformLanguage answers it.
void setFileLanguage(Language language);

// The data directory's folder of a language's own pictures: "en" for
// English, "" for German, whose pictures lie in the data directory itself.
const char* languageFolder(Language language);

const std::string& dataDirectory();
const std::string& userDirectory();

// True for a plain file name: no path separator, no "..", not empty.
bool isPlainFileName(const char* name);
