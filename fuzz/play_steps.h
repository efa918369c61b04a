// Steps of play shared by the level and save targets: the board set up from
// a record, a person's click on a cell, and the first legal cell of a stone.
#pragma once

#include <optional>
#include <vector>

#include "platform/headless/headless.h"
#include "rules/stones.h"

struct BoardCell {
    int column;
    int row;
};

// The first cell of Board, row by row, on which `stone` may be laid.
std::optional<BoardCell> firstLegalCell(StoneId stone);

// A move to the cell and a click there, as a person lays the floating stone.
void addLayStoneActions(std::vector<ScriptAction>& script, BoardCell cell);

// A move to (x, y) and a click there.
void addClickActions(std::vector<ScriptAction>& script, int x, int y, int buttons = 1);

// A one-player game at level 1 with a name, the level record made from a
// fixed deal with the default table.
void prepareOnePlayerGame();
