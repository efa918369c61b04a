// The level information and high-score screen of the in-game menu, with
// saving, loading and clearing of the table.
#pragma once

void showLevelInfo();
