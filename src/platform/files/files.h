// Where the platform's file services look for the game's files.
#pragma once

#include <cstddef>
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

// Records why a write failed (an errno value), for platformLastWriteProblem.
void noteWriteProblem(int error);

// Makes the user directory's file `name`, just written (or, with `removed`,
// just gone), last beyond the run where the backend's files do not by
// themselves: the browser stores that one file in its store, nothing else.
// False with errno set (ENOSPC: the store is full) when it could not. Each
// backend has its own; on a disk there is nothing more to do.
bool storeUserFile(const char* name, bool removed);

// The user's home directory: $HOME when it is an absolute path, else the one
// the password database gives; empty when there is none.
std::string homeDirectory();

// True for a plain file name: no path separator, no "..", not empty.
bool isPlainFileName(const char* name);

// Replaces the file `name` in `dir` with `size` bytes atomically (a
// temporary file beside it, flushed, then renamed over it): afterwards the
// file holds its old content or the new one, never a mix. The game's own
// writes go through this into the user directory; the window settings into
// theirs.
bool writeFileAtomically(const std::string& dir, const char* name, const void* data, size_t size);
