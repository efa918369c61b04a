#include "rules/move_scan.h"

#include "gfx/pages.h"
#include "rules/placement.h"

uint8_t findLegalCell() {
    for (int16_t row = 0; row < BoardRows; ++row) {
        for (int16_t column = 0; column < BoardColumns; ++column) {
            if (isLegalPlacement(column, row)) return 1;
        }
    }
    return 0;
}

std::array<bool, BoardCellCount> legalCells() {
    std::array<bool, BoardCellCount> legal{};
    for (int16_t row = 0; row < BoardRows; ++row) {
        for (int16_t column = 0; column < BoardColumns; ++column) {
            legal[cellIndex(column, row)] = isLegalPlacement(column, row);
        }
    }
    return legal;
}

void drawHintMarks() {
    for (int16_t row = 0; row < BoardRows; ++row) {
        for (int16_t column = 0; column < BoardColumns; ++column) {
            if (!isLegalPlacement(column, row)) continue;
            blitRect(2, HintMarkSheetX, HintMarkSheetY, HintMarkSize, HintMarkSize, 5,
                     static_cast<int16_t>(column * CellSize + HintMarkOffset),
                     static_cast<int16_t>(row * CellSize + HintMarkOffset));
        }
    }
}
