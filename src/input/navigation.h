// Play without a mouse: keys, a gamepad and a finger make the same clicks
// the mouse makes, wherever the game waits for a click.
//
// While the game reads the mouse, a key or a pad button is a step: the arrow
// keys (and the keypad's), Home, End, Page Up and Page Down, Tab and
// Shift+Tab move; Return and Space choose; Escape and the Menu key cancel;
// O and F2 ask for the options screen.
// The pad's d-pad and left stick move like the arrows, A chooses, B and
// Start cancel, the shoulder buttons are Page Down and Page Up. What a step
// does depends on the plan of the screen the game waits on (FocusPlan): on
// the board the pointer jumps from cell to cell, starting from the cell it
// is in, and choosing is a left click there; on a screen of click zones a
// focus frame moves over the zones and choosing is a left click in the
// middle of the zone it frames. Without a
// plan, choosing is a left click where the pointer is (a screen that waits
// for any click) and the other steps do nothing.
//
// While the game reads the keyboard (the name entry), keys stay text; the
// pad's A is Return there and B is Escape, and its d-pad spells a name:
// Up and Down turn a letter through the alphabet, Right goes on to the
// next, Left rubs one out (events.cpp).
//
// A finger moves the pointer while it touches, so the stone in hand follows
// it; a tap is a left click where the finger lifts; a press held still for
// LongPressMs, or a tap of two fingers, is a right click.
//
// Steps and taps follow the same rule as clicks: one that comes while the
// game does not read the mouse is dropped (events.h). The focus frame shows
// from the first step on, and goes when the mouse moves; the next step then
// starts from the zone the mouse left the pointer on.
#pragma once

#include <cstdint>

#include "input/focus_frame.h"
#include "input/zone.h"
#include "platform/platform.h"

enum class Step : uint8_t {
    Up,
    Down,
    Left,
    Right,
    First,     // Home
    Last,      // End
    PageUp,    // Page Up, the right shoulder
    PageDown,  // Page Down, the left shoulder
    Next,      // Tab
    Previous,  // Shift+Tab
    Choose,    // Return, Space, A
    Cancel,    // Escape, the Menu key, B, Start
    TakeBack,  // Backspace, Ctrl+Z, Y: the last stone back into the hand (on the board)
    Hint,      // H: the solver's marks (on the board)
    Options,   // O, F2: the options screen
};

// What a key or the pad asked of play on the board besides moving and
// laying, when the player switched that aid on.
enum class PlayAid : uint8_t { Nothing, TakeBack, Hint };

// A click the game's own input rules make: `button` at (x, y); x < 0 makes
// it where the pointer is, button 0 makes none.
struct PlannedClick {
    int16_t button = 0;
    int16_t x = -1;
    int16_t y = -1;
};

// A step that clicks a zone of the plan at once, whatever has the focus:
// the level dialog's arrows.
struct StepClick {
    Step step;
    int16_t zone;    // index into the plan's zones
    int16_t button;  // 1 left, 2 right
};

// The board: pointer positions x + step * column, y + step * row. The cell
// the pointer is in is the one that holds the pointer plus (hotX, hotY).
struct FocusGrid {
    int16_t x = 0;
    int16_t y = 0;
    int16_t step = 0;
    int16_t columns = 0;  // 0: no grid
    int16_t rows = 0;
    int16_t hotX = 0;
    int16_t hotY = 0;
};

// What steps move over while the game waits on one screen.
struct FocusPlan {
    // The zones, in the order Tab visits them; choosing clicks the framed
    // zone's middle with the left button.
    const Zone* zones = nullptr;
    int zoneCount = 0;
    // The zone framed first when the pointer is on none of them.
    int firstFocus = 0;
    // What the frame goes round, one for each zone, where a picture draws
    // its button larger or smaller than the zone (nullptr: the zones
    // themselves).
    const Zone* frames = nullptr;
    // The frame's rings: FocusFrameWidth, or ThinFocusFrame where the
    // buttons stand two pixels apart.
    int16_t frameWidth = FocusFrameWidth;
    FocusGrid grid{};
    // What cancelling does: the click of the right button where the screen
    // takes it as "back".
    PlannedClick cancel{};
    const StepClick* stepClicks = nullptr;
    int stepClickCount = 0;
    // The options key, where no step click takes it, asks for the options
    // screen (takeOptionsRequest) instead of being dropped.
    bool asksOptions = false;
};

// The plan for the waits of this object's lifetime; the plan it replaces
// comes back when it ends. The focus starts on the zone under the pointer,
// else on the plan's first focus.
class FocusScope {
public:
    explicit FocusScope(const FocusPlan& plan);
    ~FocusScope();
    FocusScope(const FocusScope&) = delete;
    FocusScope& operator=(const FocusScope&) = delete;

private:
    const FocusPlan* replaced_;
    int replacedFocus_;
};

constexpr uint32_t LongPressMs = 500;
// How far (screen pixels) a finger may wander and still be held still.
constexpr int TouchSlop = 6;

// The zone the focus frame is on now, -1 when none is shown.
int framedZone();
// What the focus frame goes round now (the framed zone, or the larger
// button the picture draws for it); nullptr when none is shown.
const Zone* focusFrameZone();
// How many rings that frame has (the plan's frameWidth).
int focusFrameWidth();

// The aid asked for on the board since the last call (once), Nothing when
// none was. A new plan's wait starts without one.
PlayAid takePlayAid();

// True once after the options key was heard on a plan that asks for the
// options screen.
bool takeOptionsRequest();

// True while steps lead the pointer: a key or the pad moved it since the
// mouse (or a finger) last did.
bool stepsLead();

// The step a key code gives while the game reads the mouse, false for none.
bool stepOfKey(int character, int scanCode, Step* step);
// The step of a pad button.
Step stepOfPadButton(PadButton button);

// ---- for the event rules (events.cpp) -----------------------------------------

// The pointer events that a step, a finger or a long press make, in the
// order they happen: a move, or a move with a press and its release.
struct MadeEvents {
    InputEvent events[3];
    int count = 0;
};

// The pointer is at (x, y) now, however it got there.
void followPointer(int16_t x, int16_t y);
// A step that the game hears (it reads the mouse, and the step came after
// the reading began).
MadeEvents takeStep(Step step, uint64_t timeMs);

// An aid's step (TakeBack, Hint) that the game hears: true when it was taken
// as asked, which is only on the board and with the aid switched on;
// otherwise it is no input at all, as the key was before the aids.
bool takeAidStep(Step step);
// A finger event, whether the game reads the mouse or not: the pointer
// follows the finger always, clicks count only when heard.
MadeEvents takeFinger(const InputEvent& event);
// The real mouse moved to (x, y): it takes over from the keys.
void mouseMovedTo(int16_t x, int16_t y);
// A finger held still long enough becomes a right click: when that is due
// (NoDeadline: no finger waits for it), and the click once it is (none
// before).
uint64_t longPressDueMs();
MadeEvents takeLongPress(uint64_t nowMs);
// Back to program start.
void resetNavigation();
