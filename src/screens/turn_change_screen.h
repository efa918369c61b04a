// The two-player screens: the announcement of a change of turn and the
// summary of a two-player level.
#pragma once

// Announces that the current player has the turn now.
void showTurnChange();

// Both players' figures of the level begun at StartLevel.
void showTwoPlayerSummary();
