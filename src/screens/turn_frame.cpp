#include "screens/turn_frame.h"

#include "gfx/pages.h"
#include "input/mouse.h"
#include "rules/game_state.h"
#include "screens/hint_marks.h"
#include "screens/play_panels.h"

// The floating stone's top-left corner never passes these, so that the
// whole stone stays on the screen.
constexpr int16_t PointerLimitX = 282;
constexpr int16_t PointerLimitY = 175;

// The stone's target cell is the one holding this point of its picture.
constexpr int16_t TargetOffsetX = 6;
constexpr int16_t TargetOffsetY = 8;

int16_t showTurnFrame() {
    copyPage(BoardPage, ComposePage);
    drawStatusNumbers();
    readPointerPosition();
    if (Game.LegalCellExists != 0 && Game.HintsOn == 1) drawHintMarks();
    if (PointerY > PointerLimitY) PointerY = PointerLimitY;
    if (PointerX > PointerLimitX) PointerX = PointerLimitX;
    blitRectTransparent(SheetPage, Game.StoneSheetX, Game.StoneSheetY, CellSize, CellSize,
                        ComposePage, PointerX, PointerY);
    Game.CursorColumn = static_cast<int16_t>((PointerX + TargetOffsetX) / CellSize);
    Game.CursorRow = static_cast<int16_t>((PointerY + TargetOffsetY) / CellSize);
    Game.CursorCellX = static_cast<int16_t>(CellSize * Game.CursorColumn);
    Game.CursorCellY = static_cast<int16_t>(CellSize * Game.CursorRow);
    showPage(ComposePage);
    return readMouseButtons();
}
