// What follows when a player's play of a level is over.
#pragma once

enum class LevelEndNext {
    ResumePlay,  // the other player has the turn now
    MainMenu,    // set the level up and show the main menu
    EndProgram,  // the last level was cleared
};

LevelEndNext playerBlocked();
LevelEndNext pouchEmptied();
LevelEndNext advanceLevel();
