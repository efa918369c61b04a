// Play without a mouse in test scripts: the keys as the keyboard sends
// them, the stone in hand walked from cell to cell by keys or a pad, and
// checks of what such a player sees (the focus frame on a zone, the stone
// in hand on its cell) and of the files a session leaves behind.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "input/navigation.h"
#include "input/zone.h"
#include "platform/key_codes.h"
#include "support/game_script.h"

// A key as the keyboard sends it: a character, or 0 and a scan code.
struct KeyCode {
    int character;
    int scanCode;
};

constexpr KeyCode ReturnKey{ReturnCode, 0};
constexpr KeyCode SpaceKey{' ', 0};
constexpr KeyCode EscapeKey{EscapeCode, 0};
constexpr KeyCode TabKey{TabCode, 0};
constexpr KeyCode ShiftTabKey{0, ShiftTabScan};
constexpr KeyCode UpKey{0, UpScan};
constexpr KeyCode DownKey{0, DownScan};
constexpr KeyCode LeftKey{0, LeftScan};
constexpr KeyCode RightKey{0, RightScan};
constexpr KeyCode HomeKey{0, HomeScan};
constexpr KeyCode EndKey{0, EndScan};
constexpr KeyCode PageUpKey{0, PageUpScan};
constexpr KeyCode PageDownKey{0, PageDownScan};
constexpr KeyCode MenuKey{0, MenuScan};

ScriptAction keyPress(KeyCode key);

// Presses the keys (the pad buttons) one after the other, looking at the
// screen after each as a player does.
Script& pressKeys(Script& script, std::initializer_list<KeyCode> keys);
Script& pressPad(Script& script, std::initializer_list<PadButton> buttons);

// The stone in hand led over the board by the arrow keys (Home and End to
// the first and last column, Page Up and Page Down to the top and bottom
// row) or by a pad's d-pad (its shoulders to the top and bottom row), from
// the cell it is on.
struct CellWalk {
    bool pad = false;
    Cell at{};
    int laid = 0;
    // After a stone is laid the next starts on the nearest cell where it
    // fits, which the walk does not work out: it goes to the top-left cell
    // first (Home and Page Up, or on a pad the right shoulder and Left).
    bool lost = false;

    // Steps the stone onto the cell.
    void walkTo(Script& script, Cell cell);
    // Steps it there and lays it: Return and Space by turns, A on a pad.
    void lay(Script& script, Cell cell);
};

// The cell the stone in hand points at when the pointer is at the spot.
Cell cellUnder(Spot spot);

// True when the focus frame is drawn round the zone: a light band two
// pixels wide between dark lines, the inner line on the zone's edge; or,
// thin, a light line outside a dark one on the edge.
bool frameDrawnAround(const Zone& zone, int width = FocusFrameWidth);

// The zone of the plan that the focus frame is on now shows the frame, and
// holds the tests' own spot for it.
void expectFramed(const FocusPlan& plan, const Zone& zone, Spot spot);

// No focus frame is shown, and none is drawn around the zone.
void expectNoFrame(const Zone& zone);

// The stone in hand is on the cell: the turn frame's cell, its picture
// with its top-left corner on the cell's, the target frame around it where
// the picture is transparent.
void expectStoneOn(Cell cell);

// Every file of a folder, by name, with its bytes.
std::map<std::string, std::vector<unsigned char>> filesIn(const std::string& dir);
