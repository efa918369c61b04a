// The in-game menu's screen: the menu box over the play frame with the
// score panel, and the item a click chose.
#pragma once

// What a click on the open menu chose, in the order the zones are tested.
enum class InGameMenuItem {
    Nothing,  // outside the menu, or on the row between the items and the bottom row
    ChangeTurn,
    Restart,
    Leave,
    Hints,
    LevelInfo,
    PictureScreen,
    TakeBack,    // the bottom row in a one-player game with take back on
    BackToPlay,  // the rest of the menu
};

// Composes the play frame with the status figures, the menu box and the
// score panel, and shows it.
void drawInGameMenu();

// Waits for a click and answers the item under the pointer.
InGameMenuItem chooseInGameMenuItem();
