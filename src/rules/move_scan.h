// The move scan: can the current stone be laid anywhere on Board, and on
// which cells. Both use exactly the rule of isLegalPlacement, so a cell is
// marked if and only if a click on it would be accepted.
#pragma once

#include <array>
#include <cstdint>

#include "rules/stones.h"

// The hint mark on the stone sheet (page 2): a 5 x 5 picture at (235, 110),
// drawn at offset (10, 10) inside a cell.
constexpr int16_t HintMarkSheetX = 235;
constexpr int16_t HintMarkSheetY = 110;
constexpr int16_t HintMarkSize = 5;
constexpr int16_t HintMarkOffset = 10;

// 1 when at least one cell of Board is a legal target for CurrentStone.
uint8_t findLegalCell();

// For every cell (index column * 8 + row), whether CurrentStone may be laid there.
std::array<bool, BoardCellCount> legalCells();

// Copies the hint mark opaquely from page 2 into page 5 on every legal cell.
void drawHintMarks();
