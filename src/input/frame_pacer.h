// When the screen is shown: at most once a displayed frame (70 a second),
// only when a show would change what the player sees, and not at the look
// right after input the game holds it back for. The game's waits for input
// show what it drew through here and wake for the next frame when there is
// something to show; the retrace wait shows the screen and returns at the
// start of the next frame. The backends only answer whether a show is
// pending, show when told and wait.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// Takes the platform's next event as platformNextEvent does (waiting until
// `deadlineMs` at the most), showing what the game drew while it waits.
// With `mayShow` false the first look does not show the screen: the game
// holds presenting back right after input, so that the next frame shown is
// the one it draws from that input.
bool pacedNextEvent(InputEvent& event, uint64_t deadlineMs, bool mayShow);

// Shows the screen (in this frame if it has not been shown in it yet, else
// at the next) and returns at the start of the next displayed frame.
void showAndWaitForFrame();

// The start of the next displayed frame after `nowMs`.
uint64_t nextFrameStartMs(uint64_t nowMs);

// Forgets the frame shown last (a new machine's clock starts anew).
void resetFramePacer();

// For tests: `watcher` is told the time of every look that holds presenting
// back (nullptr: none).
void watchHeldLooks(void (*watcher)(uint64_t ms));
