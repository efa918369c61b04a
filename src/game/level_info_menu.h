// The level information of the in-game menu and what its choices do:
// saving and loading a one-player game, clearing the level's table.
#pragma once

// Shows the level information until the player goes back. Every action
// ends with the screen built again from the game state, so a loaded game
// shows its own level, table and figures. GameLoadedFlag is 1 afterwards
// exactly when the last load loaded a game.
void runLevelInfo();
