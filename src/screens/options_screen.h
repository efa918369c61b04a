// The options screen: the picture of the rows (the window's rows only where
// the game has a window), every option's value as it holds now, and what a
// click chose there.
#pragma once

#include "platform/platform.h"
#include "screens/layout.h"

// What a click on the options screen chose.
enum class OptionsChoice {
    Nothing,     // outside every zone
    NextValue,   // a row: its next value
    VolumeDown,  // the volume's buttons
    VolumeUp,
    Back,  // the way back, or the right button anywhere
};

struct OptionsClick {
    OptionsChoice choice = OptionsChoice::Nothing;
    OptionRow row = OptionRow::Language;  // of NextValue
};

// The rows the screen shows for these options.
int optionRowsShown(const PlayerOptions& options);

// Composes the screen in the picture page from its picture and the values
// and shows it.
void drawOptionsScreen(const PlayerOptions& options);

// The screen's first picture: drawn as drawOptionsScreen does, then nothing
// is heard for a double-click's time. The language row lies under the main
// menu's OPTIONS button, and the second press of a double-click on the
// button would change the language.
void openOptionsScreen(const PlayerOptions& options);

// Waits for a click on the screen drawn for `options` and answers it.
OptionsClick chooseOption(const PlayerOptions& options);
