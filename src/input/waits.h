// The game's own waits that read no device: fixed pauses and retrace waits.
// Input that comes during them is dropped (events.h); the window stays
// responsive and a request to quit is answered at once.
#pragma once

#include <cstdint>

// Waits `milliseconds`. A single pause shorter than a frame right after a
// reading belongs to the polling: input during it is kept.
void pauseFor(uint32_t milliseconds);

// A stretch of fixed pauses that a click may cut short: the bonus panel,
// a rule page's build-up. In quick mode (platformQuickWaits) a button
// pressed after the stretch began ends the pause it comes in, and every
// later pause of the stretch returns at once, so that what the stretch
// draws appears in full without waiting. That click is the player's "go
// on": its buttons count as released until they are let go, so it neither
// lays a stone nor ends the next wait for a click. Without quick mode the
// stretch changes nothing. The stretch lasts as long as this object; they do
// not nest.
//
// A stretch may also be cut short whatever quick mode says (`cutByPress`:
// an intro picture the player may skip), and may be left (`leavable`: a rule
// page): a right press, Escape or the pad's way back then ends its pauses
// the same way, and left() tells the screen to go.
struct QuickStretch {
    QuickStretch();
    explicit QuickStretch(bool cutByPress, bool leavable = false);
    ~QuickStretch();
    // True once the stretch was cut short by a press.
    bool cut() const;
    // True once a way back left the stretch.
    bool left() const;
    QuickStretch(const QuickStretch&) = delete;
    QuickStretch& operator=(const QuickStretch&) = delete;
};

// Shows the screen and returns at the start of the next displayed frame.
void waitForRetrace();
