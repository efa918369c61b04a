// The aids to play a player may switch on or off: each backend sets them
// from the player's choice at start, and the game asks platform.h.
#pragma once

// Whether the cell the stone in hand would be laid in is framed.
void setTargetFrameShown(bool shown);
// Whether a click cuts the game's fixed waits short (quick mode).
void setQuickWaits(bool quick);
// Whether each stone carries the small mark of its colour.
void setColourMarks(bool shown);
// Whether sound is on, and its volume 0..100 (clamped).
void setSoundOn(bool on);
void setSoundVolume(int volume);
