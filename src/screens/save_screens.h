// The screens on which a one-player game is saved and loaded. Each offers
// the working file "STGLAST.DAT" and the save file of the current level, and
// asks before the flow writes or reads it; in a two-player game both only
// show a notice. The save and load screens stay up after they answer, for
// what the flow has to tell, until closeFileScreen.
#pragma once

#include <cstdint>

#include "storage/file_name.h"

// A file the load screen offers: whether it is there, and the level stored
// in it (-1 when that cannot be read).
struct OfferedSave {
    bool exists = false;
    int16_t level = -1;
};

// The notice that two players cannot save or load, until a click.
void showTwoPlayersCannotSave();

// The screen fades out and is left black in the loaded colours; the pointer
// stays hidden.
void closeFileScreen();

// The save screen: the file chosen and confirmed, or an empty name.
FileName chooseFileToSave();

// The load screen for the working file and the current level's file as
// offered: the file chosen and confirmed, or an empty name.
FileName chooseFileToLoad(const OfferedSave& working, const OfferedSave& levelFile);
