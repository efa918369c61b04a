// The level number dialog of the main menu.
#pragma once

// Lets the player pick a level 1..200 and stores it in CurrentLevel.
void chooseLevel();
