/*
 * Rebuilds the picture of a turn from BoardPage at each call, so nothing of the previous frame's
 * marks or stone remains. The pointer is read and limited first, then turned into the board cell
 * kept in Game. The buttons are read last, after the frame is shown.
 */
#include "screens/turn_frame.h"

#include "gfx/pages.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/hint_marks.h"
#include "screens/play_panels.h"
#include "screens/solver_marks.h"
#include "screens/target_frame.h"

// The floating stone's top-left corner never passes these, so that the
// whole stone stays on the screen.
constexpr int16_t PointerLimitX = 282;
constexpr int16_t PointerLimitY = 175;

int16_t showTurnFrame(const ClearingMarks* solverMarks, int shownCell) {
    copyPage(BoardPage, ComposePage);
    drawStatusNumbers();
    readPointerPosition();
    if (Game.LegalCellExists != 0 && Game.HintsOn == 1) {
        if (solverMarks != nullptr) {
            drawSolverMarks(*solverMarks, shownCell);
        } else {
            drawHintMarks();
        }
    }
    // The limits come before the division, so that the cell and the floating stone follow from the
    // same position.
    if (PointerY > PointerLimitY) PointerY = PointerLimitY;
    if (PointerX > PointerLimitX) PointerX = PointerLimitX;
    Game.CursorColumn = static_cast<int16_t>((PointerX + TargetOffsetX) / CellSize);
    Game.CursorRow = static_cast<int16_t>((PointerY + TargetOffsetY) / CellSize);
    Game.CursorCellX = static_cast<int16_t>(CellSize * Game.CursorColumn);
    Game.CursorCellY = static_cast<int16_t>(CellSize * Game.CursorRow);
    if (platformTargetFrameShown())
        drawTargetFrame(ComposePage, Game.CursorCellX, Game.CursorCellY);
    // Drawn last, so that the stone lies over the marks and the target frame.
    blitRectTransparent(SheetPage, Game.StoneSheetX, Game.StoneSheetY, CellSize, CellSize,
                        ComposePage, PointerX, PointerY);
    showPage(ComposePage);
    return readMouseButtons();
}
