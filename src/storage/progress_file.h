// The progress file "STINFO.DAT": one byte, the CurrentLevel at which the
// last run ended, so that the next start continues there.
#pragma once

constexpr const char* ProgressFileName = "STINFO.DAT";

// Reads the stored level into CurrentLevel. A file that cannot be read or
// holds no byte leaves CurrentLevel as it was; a stored level outside
// 1..200 (201 is stored after the last level was cleared) gives level 1.
void loadProgress();

// Writes CurrentLevel as the one byte of the file (an atomic replace); false
// when the write failed, leaving the old file whole.
[[nodiscard]] bool saveProgress();
