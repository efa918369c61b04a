// The game's screen layout: where the regions of the stone sheet lie and
// where every click zone of every screen is. The data generator draws the
// pictures from the same numbers, so that a label sits where its click is
// read. Zones have inclusive bounds; each screen tests its zones in the
// order its code gives.
#pragma once

#include <cstdint>

#include "input/zone.h"
#include "rules/stone_sheet.h"

// ---- the stone sheet (page 2) ----------------------------------------------
// The 36 stone pictures lie at stonePicturePosition (rules/stone_sheet.h).

constexpr int16_t ScorePanelX = 1, ScorePanelY = 153, ScorePanelW = 176, ScorePanelH = 47;
constexpr int16_t BonusPanelX = 203, BonusPanelY = 0, BonusPanelW = 116, BonusPanelH = 108;
// The clean copy of the bonus panel's number strip, below the panel, and
// where within the panel it is copied before the numbers are drawn.
constexpr int16_t BonusStripX = 203, BonusStripY = 108, BonusStripH = 29;
constexpr int16_t BonusFieldY = 79;
constexpr int16_t MenuBoxX = 203, MenuBoxY = 138, MenuBoxW = 116, MenuBoxH = 58;
// The 5 x 5 hint mark, drawn at this offset inside a board cell.
constexpr int16_t HintMarkX = 235, HintMarkY = 110, HintMarkSize = 5;
constexpr int16_t HintMarkOffset = 10;

// Where the menu box and the score panel are shown during play.
constexpr int16_t MenuBoxScreenX = 100, MenuBoxScreenY = 100;
constexpr int16_t ScorePanelScreenX = 10, ScorePanelScreenY = 10;

// ---- main menu -------------------------------------------------------------

// The strip between the player count and the buttons; only its part
// MenuSummaryZone opens the two-player summary.
constexpr Zone MenuStripZone{217, 0, 231, 199};
constexpr Zone MenuSummaryZone{217, 63, 231, 82};
// Board backgrounds 1..3.
constexpr Zone MenuBackgroundZones[3] = {
    {137, 62, 209, 111}, {137, 116, 209, 140}, {137, 142, 209, 163}};
// The buttons.
constexpr Zone MenuStartZone{236, 57, 310, 79};
constexpr Zone MenuRulesZone{236, 87, 310, 108};
constexpr Zone MenuLevelZone{236, 115, 310, 137};
constexpr Zone MenuQuitZone{236, 145, 310, 165};
// Stone sets 1..4: columns of thumbnails.
constexpr Zone MenuStoneSetZones[4] = {
    {5, 17, 29, 165}, {34, 17, 56, 165}, {61, 17, 83, 165}, {89, 17, 112, 165}};
// The markers of the chosen stone set ("<" at y 14) and board (">" at x 129).
constexpr int16_t StoneSetMarkerX[4] = {28, 56, 84, 112};
constexpr int16_t StoneSetMarkerY = 14;
constexpr int16_t BackgroundMarkerX = 129;
constexpr int16_t BackgroundMarkerY[3] = {61, 112, 140};

// ---- in-game menu (the menu box at MenuBoxScreenX, MenuBoxScreenY) ---------

constexpr Zone InGameMenuArea{101, 100, 213, 154};
constexpr Zone InGameMenuGapRow{101, 143, 213, 143};  // between the items and the bottom row
constexpr Zone InGameChangeTurnZone{101, 144, 213, 154};
constexpr Zone InGameRestartZone{101, 100, 155, 112};
constexpr Zone InGameLeaveZone{156, 100, 213, 112};
constexpr Zone InGameHintsZone{101, 113, 155, 126};
constexpr Zone InGameLevelInfoZone{156, 113, 213, 126};
constexpr Zone InGamePictureZone{156, 127, 213, 141};
// Anywhere else in the area goes back to play.

// ---- level number dialog (box BO1.PCC at DialogBoxX, DialogBoxY) -----------

constexpr int16_t LevelDialogX = 80, LevelDialogY = 40;
constexpr int16_t LevelDialogW = 182, LevelDialogH = 102;
constexpr Zone LevelOkZone{219, 51, 246, 58};
constexpr Zone LevelDownZone{94, 108, 114, 130};
constexpr Zone LevelUpZone{228, 108, 247, 130};

// ---- confirmation dialogs (box BO3.PCC at ConfirmBoxX, ConfirmBoxY) --------

constexpr int16_t ConfirmBoxX = 10, ConfirmBoxY = 50;
constexpr Zone ConfirmYesZone{19, 169, 59, 181};
constexpr Zone ConfirmNoZone{133, 169, 192, 181};

// ---- save and load screens: bands across the whole width -------------------

constexpr Zone WorkingFileBand{0, 47, 319, 61};
constexpr Zone LevelFileBand{0, 70, 319, 81};

// ---- level information screen ----------------------------------------------

constexpr Zone InfoClearZone{13, 11, 71, 24};
constexpr Zone InfoSaveZone{75, 11, 132, 24};
constexpr Zone InfoLoadZone{137, 11, 194, 24};

// ---- two-player screens ----------------------------------------------------

constexpr Zone TurnLeaveZone{298, 6, 311, 25};
