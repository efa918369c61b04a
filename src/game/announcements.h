// The screens and boxes shown between moves: bonus panel, result screen,
// two-player screens, picture screen and the small boxes of play.
#pragma once

#include "rules/placement.h"

void showBonusPanel(const PlacementResult& result);
void showResultScreen(bool levelCleared);
void showPictureScreen();
void showTurnChange();
void showTwoPlayerSummary();
void showStarterBox();
void showBlockedBox();
void showBothScoresBox();
void showNoticePicture(const char* fileName);
