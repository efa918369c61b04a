/*
 * Turns pad events into button presses and keeps the deadlines from which held directions press
 * again. padEventPresses starts or ends a hold in a table shared by the functions below, with a
 * slot per pad; padRepeatDueMs reads the earliest deadline from it, and takePadRepeat hands out a
 * due repeat and sets the next deadline. D-pad and stick are held separately, so one pad can have
 * two repeats running. Event times and `nowMs` are compared with each other and must come from the
 * same clock.
 */
#include "input/pad_repeat.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Pads followed at once; a further pad takes the place of the first.
constexpr int PadSlots = 8;

struct PadHeld {
    bool used = false;
    int16_t pad = 0;
    HeldDirection dpad;
    Stick stick;
};

PadHeld Pads[PadSlots];

bool isDirection(PadButton button) {
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
           button == PadButton::Right;
}

// Looking a pad up also claims a slot for it, even for a release or a slight stick move. The whole
// table is searched for the pad before a free slot is taken, so a pad never gets two. Slots are
// freed only by resetPadRepeat.
PadHeld& padOf(int16_t pad) {
    for (PadHeld& held : Pads) {
        if (held.used && held.pad == pad) return held;
    }
    for (PadHeld& held : Pads) {
        if (!held.used) {
            held = PadHeld{true, pad, {}, {}};
            return held;
        }
    }
    Pads[0] = PadHeld{true, pad, {}, {}};
    return Pads[0];
}

}  // namespace

void holdDirection(HeldDirection& held, PadButton direction, uint64_t nowMs) {
    held.held = true;
    held.direction = direction;
    held.repeatMs = nowMs + PadRepeatFirstMs;
}

void releaseDirection(HeldDirection& held, PadButton direction) {
    // With Left down, then Right down, letting go of Left keeps Right repeating. Letting go of
    // Right ends the hold, even if Left is still down.
    if (held.direction == direction) held.held = false;
}

bool repeatDue(HeldDirection& held, uint64_t nowMs, PadButton* press) {
    if (!held.held || nowMs < held.repeatMs) return false;
    *press = held.direction;
    // Counted from now: a wait that overslept does not make up for the
    // presses it missed with a burst of them.
    held.repeatMs = nowMs + PadRepeatMs;
    return true;
}

bool stickMoved(Stick& stick, int x, int y, uint64_t nowMs, PadButton* press) {
    stick.x = x;
    stick.y = y;
    if (stick.held.held) {
        // Still pushed while the axis of its direction stays past the
        // lower mark: a stick that wobbles at the upper one presses once.
        int along = 0;
        switch (stick.held.direction) {
            case PadButton::Left:
                along = -x;
                break;
            case PadButton::Right:
                along = x;
                break;
            case PadButton::Up:
                along = -y;
                break;
            default:
                along = y;
                break;
        }
        // Held Right with x = 9000 stays held and presses nothing, even at y = 30000. At x = 7000
        // the hold ends, and the same event goes on to press Down.
        if (along >= StickReleased) return false;
        stick.held.held = false;
    }
    const int across = std::abs(x);
    const int down = std::abs(y);
    if (std::max(across, down) < StickPushed) return false;
    PadButton direction = PadButton::Up;
    // A tie goes to the horizontal axis: (16000, 16000) presses Right. The stronger axis is at
    // least StickPushed here, so the one tested against 0 is never 0.
    if (across >= down) {
        direction = x > 0 ? PadButton::Right : PadButton::Left;
    } else {
        direction = y > 0 ? PadButton::Down : PadButton::Up;
    }
    holdDirection(stick.held, direction, nowMs);
    *press = direction;
    return true;
}

bool padEventPresses(const InputEvent& event, PadButton* press) {
    switch (event.kind) {
        case InputKind::PadPressed: {
            PadHeld& pad = padOf(event.pad);
            if (isDirection(event.padButton))
                holdDirection(pad.dpad, event.padButton, event.timeMs);
            *press = event.padButton;
            return true;
        }
        case InputKind::PadReleased:
            if (isDirection(event.padButton))
                releaseDirection(padOf(event.pad).dpad, event.padButton);
            return false;
        case InputKind::StickMoved:
            return stickMoved(padOf(event.pad).stick, event.x, event.y, event.timeMs, press);
        default:
            return false;
    }
}

uint64_t padRepeatDueMs() {
    uint64_t due = NoDeadline;
    for (const PadHeld& pad : Pads) {
        if (!pad.used) continue;
        if (pad.dpad.held) due = std::min(due, pad.dpad.repeatMs);
        if (pad.stick.held.held) due = std::min(due, pad.stick.held.repeatMs);
    }
    return due;
}

bool takePadRepeat(uint64_t nowMs, PadButton* press, uint64_t* dueMs) {
    for (PadHeld& pad : Pads) {
        if (!pad.used) continue;
        for (HeldDirection* held : {&pad.dpad, &pad.stick.held}) {
            // Read first, because repeatDue overwrites it: a repeat due at 1400 and taken at 1430
            // reports 1400, and the next is due at 1580.
            const uint64_t due = held->repeatMs;
            if (repeatDue(*held, nowMs, press)) {
                *dueMs = due;
                return true;
            }
        }
    }
    return false;
}

void resetPadRepeat() {
    for (PadHeld& pad : Pads) pad = PadHeld{};
}
