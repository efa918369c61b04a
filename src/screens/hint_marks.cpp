/*
 * Runs over the board row by row and copies the mark wherever the placement rule accepts the cell;
 * the marks become visible once the compose page is shown.
 */
#include "screens/hint_marks.h"

#include "gfx/pages.h"
#include "rules/placement.h"
#include "screens/layout.h"

void drawHintMarks() {
    for (int16_t row = 0; row < BoardRows; ++row) {
        for (int16_t column = 0; column < BoardColumns; ++column) {
            if (!isLegalPlacement(column, row)) continue;
            blitRect(SheetPage, HintMarkX, HintMarkY, HintMarkSize, HintMarkSize, ComposePage,
                     static_cast<int16_t>(column * CellSize + HintMarkOffset),
                     static_cast<int16_t>(row * CellSize + HintMarkOffset));
        }
    }
}
