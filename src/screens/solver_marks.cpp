/*
 * Paints the solver's verdicts over the board picture that is already in the compose page. One
 * pass over the cells turns each index into pixel coordinates, picks the mark and then frames the
 * shown cell. Hint and question marks go through the blit and font routines, while the cross and
 * the frame write pixels straight into the page's surface. Nothing here puts the page on the
 * screen.
 */
#include "screens/solver_marks.h"

#include "gfx/pages.h"
#include "screens/layout.h"
#include "text/font.h"

namespace {

constexpr uint8_t MarkLight = 15;
constexpr uint8_t MarkDark = 0;
// The cross on a cell without a clearing: two dark strokes two pixels thick
// over the middle of the cell, edged light so that it reads on every board.
constexpr int CrossFrom = 8;
constexpr int CrossLength = 9;
// The question mark of an undecided cell, over its hint mark.
constexpr int QuestionX = 9;
constexpr int QuestionY = 3;
// The frame of the shown move, inside the cell's edge.
constexpr int ShownInset = 2;
constexpr int ShownRings = 2;

// Pixels outside the surface are dropped, since an unchecked index would land in a neighbouring
// row or beyond the buffer.
void plot(uint8_t* surface, int x, int y, uint8_t colour) {
    if (x >= 0 && x < SurfaceWidth && y >= 0 && y < SurfaceHeight) {
        surface[y * SurfaceWidth + x] = colour;
    }
}

void drawHintMark(int cellX, int cellY) {
    blitRect(SheetPage, HintMarkX, HintMarkY, HintMarkSize, HintMarkSize, ComposePage,
             static_cast<int16_t>(cellX + HintMarkOffset),
             static_cast<int16_t>(cellY + HintMarkOffset));
}

void drawCross(uint8_t* surface, int cellX, int cellY) {
    // The light pass has to come first: it covers offsets -1 to 2, then the dark pass covers 0 to
    // 1 and leaves one light pixel on either side.
    for (const uint8_t colour : {MarkLight, MarkDark}) {
        const int from = colour == MarkLight ? -1 : 0;
        const int to = colour == MarkLight ? 2 : 1;
        for (int k = 0; k < CrossLength; ++k) {
            const int y = cellY + CrossFrom + k;
            for (int thick = from; thick <= to; ++thick) {
                // The strokes run in opposite directions: in a cell at x 0 the dark ones start at
                // columns 8 and 16 and meet at 12 when k is 4.
                plot(surface, cellX + CrossFrom + k + thick, y, colour);
                plot(surface, cellX + CrossFrom + CrossLength - 1 - k + thick, y, colour);
            }
        }
    }
}

void drawShownFrame(uint8_t* surface, int cellX, int cellY) {
    for (int ring = 0; ring < ShownRings; ++ring) {
        const int left = cellX + ShownInset + ring;
        const int top = cellY + ShownInset + ring;
        const int right = cellX + CellSize - 1 - ShownInset - ring;
        const int bottom = cellY + CellSize - 1 - ShownInset - ring;
        const uint8_t colour = ring == 0 ? MarkLight : MarkDark;
        for (int x = left; x <= right; ++x) {
            plot(surface, x, top, colour);
            plot(surface, x, bottom, colour);
        }
        for (int y = top + 1; y < bottom; ++y) {
            plot(surface, left, y, colour);
            plot(surface, right, y, colour);
        }
    }
}

}  // namespace

void drawSolverMarks(const ClearingMarks& marks, int shownCell) {
    uint8_t* surface = surfaceOf(ComposePage);
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        // Indices run down the columns: with 8 rows and 25-pixel cells, cell 19 is column 2, row
        // 3, at pixel (50, 75).
        const int cellX = (cell / BoardRows) * CellSize;
        const int cellY = (cell % BoardRows) * CellSize;
        switch (marks.cells[cell]) {
            case ClearingMark::NotLegal:
                break;
            case ClearingMark::Clearable:
                drawHintMark(cellX, cellY);
                break;
            case ClearingMark::NoClearing:
                drawCross(surface, cellX, cellY);
                break;
            case ClearingMark::Undecided:
                drawHintMark(cellX, cellY);
                // The dark copy, one pixel right and down, goes first so that the light one lies
                // over it.
                drawText(ComposePage, "?", static_cast<int16_t>(cellX + QuestionX + 1),
                         static_cast<int16_t>(cellY + QuestionY + 1), MarkDark, Transparent);
                drawText(ComposePage, "?", static_cast<int16_t>(cellX + QuestionX),
                         static_cast<int16_t>(cellY + QuestionY), MarkLight, Transparent);
                break;
        }
        // Drawn after the mark so that the frame stays on top; -1 matches no cell.
        if (cell == shownCell) drawShownFrame(surface, cellX, cellY);
    }
}
