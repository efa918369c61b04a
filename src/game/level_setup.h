// Getting the current level ready: its record read from its file, then the
// level laid out for play.
#pragma once

// Reads CurrentLevel's file into CurrentRecord and lays the level out
// (setUpLevel). When the file cannot be read and the record in memory is
// another level's, the record is emptied and belongs to no level: the level
// is laid out empty and is not playable.
void prepareLevel();

// True when CurrentRecord is the current level's own, so it can be played.
bool levelPlayable();

// The one-player restart: the record read afresh, then restartLevel.
void prepareRestart();
