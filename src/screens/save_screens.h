// The screens on which a one-player game is saved and loaded. Each offers
// the working file "STGLAST.DAT" and the save file of the current level, and
// asks before it writes or reads; in a two-player game both are refused.
#pragma once

// The save screen and the write of the chosen file.
void saveGame();

// The load screen and the read of the chosen file. GameLoadedFlag is 1
// afterwards exactly when a game was loaded.
void loadGame();
