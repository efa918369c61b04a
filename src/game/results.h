// Booking a player's result at the end of an attempt.
#pragma once

// The current player's best score, fewest stones left, the level's
// high-score table, and the result screen when the level was cleared or the
// result entered the table. A practice game's result changes none of them
// and is shown where it would have been, as not entered.
void recordResult(bool levelCleared);
