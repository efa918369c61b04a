// The notices that tell the player what the game could not do: a file that
// could not be written, a level whose file cannot be read. Each is a box over
// the screen that waits for a click; what the game shows next draws over it.
#pragma once

#include <cstdint>

#include "screens/texts.h"
#include "storage/save_check.h"

// Who wanted a write: the game by itself (a result, the progress and the
// settings at the end), or the player (saving, clearing a table).
enum class WriteCause : uint8_t { ByTheGame, ByThePlayer };

// The player is told that `file` (named `fileName`) could not be written,
// and why: a line on stderr, and the box. A write the game made by itself
// is told once per kind in a run; one the player asked for every time. With
// `boxAllowed` false (the window is closing) only stderr is told.
void tellNotKept(KeptFile file, const char* fileName, WriteCause cause = WriteCause::ByTheGame,
                 bool boxAllowed = true);

// The player is told that the level's file is missing or damaged, so that
// the level cannot be played.
void tellLevelUnplayable(const char* fileName);

// Over the result screen of a practice game: the notice that its result is
// not entered. Its click ends the result screen too.
void tellPracticeNotEntered();

// Tells the player that the game was saved into `fileName`: the box with
// its headline and the file's name, for a moment or until a click.
void tellSaved(const char* fileName);

// The player is told that the saved game in `fileName` was not loaded, and
// why (SaveRefusal, in save_check.h); a refusal for want of its level's file
// names that file. Nothing is told for a load that was not refused.
void tellSaveRefused(const char* fileName, SaveRefusal why);

// The player is told that another copy of the game runs on the same files,
// and that the results of both are kept.
void tellAlreadyOpen();

// The player is told that the results will not be kept (the browser keeps
// no files).
void tellFilesNotKept();

// The player is told that another tab of the browser plays the game, and
// that a click plays it here instead; returns with that click.
void tellPlaysElsewhere();

// Forgets which notices this run has shown (at program start).
void resetNotices();
