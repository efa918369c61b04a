// The gamepads' presses as the game hears them, from what the pads report
// (a button down or up, the left stick's axes): each button pressed is one
// press; a direction held, on the d-pad or the stick, presses again while it
// stays held, first after PadRepeatFirstMs, then every PadRepeatMs; the
// stick counts as pushed once its stronger axis reaches StickPushed and as
// let go once that axis falls below StickReleased, so a stick that wobbles
// at the upper mark presses once.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr uint64_t PadRepeatFirstMs = 400;
constexpr uint64_t PadRepeatMs = 150;
// Of the axis' reach, -32768 .. 32767.
constexpr int StickPushed = 16000;
constexpr int StickReleased = 8000;

struct HeldDirection {
    bool held = false;
    PadButton direction = PadButton::Up;
    uint64_t repeatMs = 0;  // when it is pressed again
};
// The direction is pressed at `nowMs` and held from then on.
void holdDirection(HeldDirection& held, PadButton direction, uint64_t nowMs);
// The direction held is let go, if it is `direction`.
void releaseDirection(HeldDirection& held, PadButton direction);
// True (and the direction in `press`) when the held direction is due to be
// pressed again at `nowMs`; the next repeat is then due PadRepeatMs later.
bool repeatDue(HeldDirection& held, uint64_t nowMs, PadButton* press);

// The left stick of one pad: its axes as last reported, and the d-pad
// direction it holds while pushed.
struct Stick {
    int x = 0;
    int y = 0;
    HeldDirection held;
};
// The stick's axes moved to (x, y) (y growing downwards) at `nowMs`. True
// (and the d-pad direction in `press`) when that pushes it anew in a
// direction, the one of its stronger axis: one press per push, and repeats
// while it stays pushed.
bool stickMoved(Stick& stick, int x, int y, uint64_t nowMs, PadButton* press);

// A pad event of the platform's (PadPressed, PadReleased, StickMoved): true
// (and the button in `press`) when it presses a button.
bool padEventPresses(const InputEvent& event, PadButton* press);
// When the next repeat of a direction held on any pad is due, NoDeadline
// when none is held.
uint64_t padRepeatDueMs();
// The repeat due at `nowMs`, if one is: its direction, and the time it fell
// due (a repeat that fell due while the game looked elsewhere is as late as
// a press that came then).
bool takePadRepeat(uint64_t nowMs, PadButton* press, uint64_t* dueMs);
// No pad holds anything (program start, a new clock).
void resetPadRepeat();
