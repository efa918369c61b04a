// The notices that tell the player what the game could not do: a file that
// could not be written, a level whose file cannot be read. Each is a box over
// the screen that waits for a click; what the game shows next draws over it.
#pragma once

#include "screens/texts.h"

// The player is told that `file` (named `fileName`) could not be written,
// and why: a line on stderr, and the box. For the writes the game makes by
// itself (high scores, progress, settings) the box comes once per kind in a
// run, and not at all with `boxAllowed` false (the window is closing); a
// saved game the player asked for is answered every time.
void tellNotKept(KeptFile file, const char* fileName, bool boxAllowed = true);

// The player is told that the level's file is missing or damaged, so that
// the level cannot be played.
void tellLevelUnplayable(const char* fileName);

// Forgets which notices this run has shown (at program start).
void resetNotices();
