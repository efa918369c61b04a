// The aids to play a player may switch on or off: each backend sets them
// from the player's choice at start (and again when the options screen
// changes them), and the game asks platform.h.
#pragma once

#include "platform/platform.h"

// Whether the cell the stone in hand would be laid in is framed.
void setTargetFrameShown(bool shown);
// Whether a click cuts the game's fixed waits short (quick mode).
void setQuickWaits(bool quick);
// Whether dissolves and wipes are shown as plain cuts.
void setPlainCuts(bool cuts);
// Whether a click or a key skips an intro picture.
void setIntroSkippable(bool skippable);
// Whether the sounds play, and how loud (clamped to 0..LargestSoundVolume).
void setSoundOn(bool on);
void setSoundVolume(int volume);
// Whether the stones carry marks of their colours.
void setColourMarks(bool marks);
// Whether the in-game menu offers to take a stone back.
void setTakeBackOffered(bool offered);
// Whether the solver's help is offered.
void setSolverHelp(bool help);

// The options of play above (and the language) as they hold now; the
// window's fields keep their defaults, for the backend to fill in.
PlayerOptions playAidOptions();
// Sets every aid to play of `options`; the language and the window's
// fields are the backend's to take.
void usePlayAidOptions(const PlayerOptions& options);
// The stone set and board remembered from the last run, at start, and the
// ones the player chose since (each backend's platformKeepChoices keeps
// them where it keeps settings).
void setChosenStoneSetAndBoard(int stoneSet, int board);
