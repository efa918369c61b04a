// The boxes and pictures that play puts up inline: the starter box, the
// blocked box, both players' scores, the notices and the picture screen.
// Each waits for a click.
#pragma once

// The board with the name of the player who starts a two-player level.
void showStarterBox();
// The board with the score panel and the figures of a player who is blocked.
void showBlockedFrame();
// The stone in hand fits nowhere.
void showBlockedBox();
// Both players' names and scores, and who is done.
void showBothScoresBox();
// A raw notice picture, shown as it is.
void showNoticePicture(const char* fileName);
// The picture screen of the in-game menu.
void showPictureScreen();
