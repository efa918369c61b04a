// The move scan: can the current stone be laid anywhere on Board, and on
// which cells. Both use exactly the rule of isLegalPlacement, so a cell is
// marked if and only if a click on it would be accepted.
#pragma once

#include <array>
#include <cstdint>

#include "rules/stones.h"

// 1 when at least one cell of Board is a legal target for CurrentStone.
uint8_t findLegalCell();

// Whether `stone` may be laid on at least one cell of `board`.
bool fitsAnywhere(const Board& board, StoneId stone);

// For every cell (index column * 8 + row), whether CurrentStone may be laid there.
std::array<bool, BoardCellCount> legalCells();
