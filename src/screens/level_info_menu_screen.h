// The level information and high-score screen of the in-game menu: the
// table, the figures and the next stones, with the zones that save, load
// and clear the table.
#pragma once

// Redraw: nothing to do (a clearing not confirmed); the screen is built again.
enum class LevelInfoChoice { Back, Save, Load, ClearTable, Redraw };

// Draws the screen from the game state and waits for a choice: the right
// button goes back; clearing the table is answered only when confirmed.
LevelInfoChoice askLevelInfo();
