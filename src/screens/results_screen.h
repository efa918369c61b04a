// The result screen after a play of a level: the level's table with the
// result just entered, and the current player's figures.
#pragma once

// Shows the screen for a cleared level or any other ended attempt and waits
// for a click.
void showResultScreen(bool levelCleared);
