// A scope in which the game reads, changes and writes a player's file while
// holding the user directory's lock, so that another copy of the game on the
// same directory waits for the write instead of overwriting it.
#pragma once

#include "platform/platform.h"

struct FileUpdate {
    FileUpdate() { platformBeginFileUpdate(); }
    ~FileUpdate() { platformEndFileUpdate(); }
    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;
};
