// The progress file "STINFO.DAT": one byte, the CurrentLevel at which the
// last run ended, so that the next start continues there. The game writes
// it as soon as the level changes, so that a run that ends without its
// orderly exit (a crash, a lost display) keeps what it reached.
#pragma once

constexpr const char* ProgressFileName = "STINFO.DAT";

// Reads the stored level into CurrentLevel. A file that cannot be read or
// holds no byte leaves CurrentLevel as it was; a stored level outside
// 1..200 (201 is stored after the last level was cleared) gives level 1.
// A file of the player's that is there but cannot be read (no permission)
// is named once on stderr, kept, and never written in this run.
void loadProgress();

// Writes CurrentLevel as the one byte of the file (an atomic replace, under
// the user directory's lock); false when the write failed, leaving the old
// file whole.
[[nodiscard]] bool saveProgress();

// Writes the progress as saveProgress does, but only when CurrentLevel
// differs from what this run last read from the file or wrote into it
// (loadProgress, saveProgress), so that a second copy of the game that never
// changed its level leaves the other's progress alone, and never while the
// player's file cannot be read (loadProgress). False when the write failed.
[[nodiscard]] bool keepProgress();
