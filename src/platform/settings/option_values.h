// The words the command line and the settings files give the player's
// options in: the transitions ("dissolve" or "cut"), a volume (0 to 100),
// yes or no, and the number of a stone set or board.
#pragma once

// "cut" for plain cuts, "dissolve" for the dissolves and wipes.
const char* transitionsName(bool plainCuts);
// False when `name` names neither.
bool transitionsNamed(const char* name, bool* plainCuts);

// False unless `text` is a whole number from 0 to LargestSoundVolume.
bool volumeNamed(const char* text, int* volume);

// False unless `text` is "yes" or "no".
bool yesNoNamed(const char* text, bool* flag);

// False unless `text` is one digit from 1 to `last`.
bool choiceNamed(const char* text, int last, int* choice);
