// Advisory locks on the user directory (platformBeginFileUpdate,
// platformEndFileUpdate and platformAnotherCopyRuns on the user directory
// of the file services): one lock taken around each read, change and write
// of a player's file, and one held while the program runs, so that a second
// copy on the same directory can tell that it is not alone. In the browser
// the runtime grants every record lock and sees no other holder: one tab's
// program is alone on its file system.
#pragma once

#include <string>

// Takes the update lock of `userDir` (nested calls count); waits while
// another process holds it, at most a few seconds, after which the write
// goes ahead unlocked rather than never.
void lockUserDirectory(const std::string& userDir);
void unlockUserDirectory();

// Marks this process as running on `userDir` and answers whether another
// process has marked itself there too; the mark lasts until the process
// ends (or the directory changes).
bool markRunningOn(const std::string& userDir);
