// The figures of play: the side column of the board and the score panel.
#pragma once

// The four side figures (stones in the pouch, player, level, multiplier)
// into the compose page.
void drawStatusNumbers();

// The current player's score panel into the compose page.
void showScorePanel();
