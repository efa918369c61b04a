// The aids to play a player may switch on or off: each backend sets them
// from the player's choice at start, and the game asks platform.h.
#pragma once

// Whether the cell the stone in hand would be laid in is framed.
void setTargetFrameShown(bool shown);
// Whether a click cuts the game's fixed waits short (quick mode).
void setQuickWaits(bool quick);
// Whether a click skips an intro picture.
void setIntroSkippable(bool skippable);
// The stone set and board remembered from the last run, at start.
void setChosenStoneSetAndBoard(int stoneSet, int board);
