#include "rules/stone_sheet.h"

#include "rules/game_state.h"

SheetPosition sheetPositionOf(int colourColumn, int patternRow) {
    const int x = colourColumn * CellSize;
    const int y = patternRow * CellSize;
    return SheetPosition{static_cast<int16_t>(x < 0 ? 0 : x), static_cast<int16_t>(y < 0 ? 0 : y)};
}

SheetPosition stonePicturePosition(StoneId stone) {
    // Column by colour, row by pattern; the division truncates toward zero,
    // so the empty stone 0 lands on (0, 0) after the clamping.
    const int index = static_cast<int>(stone) - 1;
    return sheetPositionOf(index - index / 6 * 6, index / 6);
}

void noteStoneScratch(StoneId stone) {
    const int index = static_cast<int>(stone) - 1;
    const int rowBase = index / 6 * 6;
    Game.ScratchStoneIndex = static_cast<int16_t>(index);
    Game.ScratchRowBase = static_cast<int16_t>(rowBase);
    Game.ScratchColourColumn = static_cast<int16_t>(index - rowBase);
}
