// The main menu's screen: the menu picture with the level, the chosen
// stone set and board, the player count and the level's best result, and
// the item a click chose.
#pragma once

#include <cstdint>

// What a click in the main menu chose, in the order the zones are tested.
enum class MainMenuItem {
    Nothing,      // outside every zone
    Strip,        // the strip left of the buttons, outside its summary part
    Summary,      // the two-player summary
    Background1,  // board backgrounds 1..3
    Background2,
    Background3,
    Start,
    Rules,
    LevelChoice,
    Quit,
    StoneSet1,  // stone sets 1..4
    StoneSet2,
    StoneSet3,
    StoneSet4,
    Options,  // the options button
};

// Composes the menu in the picture page from its picture, applies the
// menu's colours (they stay on the display through play) and shows it.
void drawMainMenu();

// Shows the menu in the picture page again as it was drawn.
void showMainMenuAgain();

// Waits for a click and answers the item under the pointer.
MainMenuItem chooseMainMenuItem();

// Loads stone set 1..4 into the stone sheet page, without its palette.
void loadStoneSet(int set);
