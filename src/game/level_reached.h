// Keeping the level reached: the progress file is written as soon as the
// level changes (a level cleared, another chosen, a game loaded), not only
// at the orderly end, so that a run that ends any other way keeps it.
#pragma once

// Writes the progress file when the level changed since this run last read
// or wrote it; a write that fails is told once in the run (with
// `boxAllowed` false, while the window closes, on stderr only).
void keepLevelReached(bool boxAllowed = true);
