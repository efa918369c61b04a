// The board picture in the board page, built from the chosen background and
// the stones of Board, and extended stone by stone during play.
#pragma once

// Rebuilds the board page from the chosen background picture and every
// stone of Board.
void drawBoard();

// Draws the current stone into the board picture at the cursor cell and
// shows the frame.
void drawPlacedStone();
