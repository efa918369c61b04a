// Getting the current level ready: its record read from its file, then the
// level laid out for play.
#pragma once

// Reads CurrentLevel's file into CurrentRecord (kept as it was when the
// file cannot be read) and lays the level out (setUpLevel).
void prepareLevel();

// The one-player restart: the record read afresh, then restartLevel.
void prepareRestart();
