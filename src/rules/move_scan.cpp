#include "rules/move_scan.h"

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
