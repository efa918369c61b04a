// Play of the current level: the turn cycle with the floating stone, the
// placement on release and the in-game menu.
#pragma once

enum class PlayOutcome {
    Blocked,         // the stone dealt at the top of a turn fits nowhere
    PouchEmptied,    // the player laid the 72nd stone
    BackToMainMenu,  // the players left through the in-game menu
};

// Begins play of the level that the level set-up prepared, and runs it
// until play ends. A one-player restart from the in-game menu starts it
// again from its first step, within this call.
PlayOutcome enterPlay();

// Runs the turn frame loop for the player who was just given the turn by
// the level end, without dealing a stone first.
PlayOutcome resumePlay();
