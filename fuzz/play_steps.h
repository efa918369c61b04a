// Steps of play shared by the level and save targets: a one-player game set
// up from a fixed record, and the first legal cell of a stone.
#pragma once

#include <optional>
#include <vector>

#include "rules/stones.h"
#include "support/game_script.h"

// The first cell of Board, row by row, on which `stone` may be laid.
std::optional<Cell> firstLegalCell(StoneId stone);

// A one-player game at level 1 with a name, the level record made from a
// fixed deal with the default table.
void prepareOnePlayerGame();
