// The places on the game's screens where the tests click, in one table for
// every test script. The numbers are the tests' own, written independently
// of the game's layout header, so that a zone that moves is caught.
#pragma once

struct Spot {
    int x;
    int y;
};

// Main menu.
constexpr Spot MenuStart{270, 68};
constexpr Spot MenuRules{270, 97};
constexpr Spot MenuLevel{270, 126};
constexpr Spot MenuQuit{270, 155};
constexpr Spot MenuSummary{224, 72};
constexpr Spot MenuOptions{277, 33};
// The main menu's stone-set columns and board background rows.
constexpr Spot StoneSetSpots[] = {{17, 90}, {45, 90}, {72, 90}, {100, 90}};
constexpr Spot BackgroundSpots[] = {{170, 80}, {170, 128}, {170, 150}};
// Confirmation dialog.
constexpr Spot DialogYes{39, 175};
constexpr Spot DialogNo{160, 175};
// Any click answers a notice; this one lands inside its box.
constexpr Spot NoticeSpot{160, 96};
// Level number dialog.
constexpr Spot LevelDown{104, 119};
constexpr Spot LevelUp{237, 119};
constexpr Spot LevelOk{232, 54};
// In-game menu (opened with the right button during play, here).
constexpr Spot InGameMenuOpen{150, 60};
constexpr Spot MenuChangeTurn{150, 150};
constexpr Spot MenuRestart{120, 105};
constexpr Spot MenuLeave{180, 105};
constexpr Spot MenuHints{120, 118};
constexpr Spot MenuLevelInfo{180, 118};
constexpr Spot MenuPicture{180, 133};
constexpr Spot MenuBack{120, 133};
// The spot that ends the two-player screens with a left click.
constexpr Spot TurnScreenSpot{300, 10};
// Level information screen.
constexpr Spot InfoClear{42, 17};
constexpr Spot InfoSave{103, 17};
constexpr Spot InfoLoad{165, 17};
// Save and load screens: the bands of the working file and the level file.
constexpr Spot WorkingFileSpot{150, 54};
constexpr Spot LevelFileSpot{150, 75};
// Options screen: the rows from the top (the language's first), the
// volume's buttons and the way back.
constexpr Spot optionRowSpot(int row) {
    return {100, 33 + 12 * row};
}
constexpr Spot OptionVolumeDown{206, 105};
constexpr Spot OptionVolumeUp{246, 105};
constexpr Spot OptionsBack{160, 192};
// Where nothing reacts on most screens.
constexpr Spot Nowhere{160, 3};
