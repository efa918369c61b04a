// The screens on which a one-player game is saved and loaded.
#pragma once

void saveGame();
void loadGame();
