// The mouse and the keyboard as the game sees them, built from the
// platform's events, and the rule for input that comes while the game is
// not reading it.
//
// The game polls: a click or a key reaches it only while it reads that
// device. Input that arrives while it does something else (a fixed pause, a
// retrace wait, a transition, reading the other device) is dropped, so that
// a click made during a pause does not lay a stone or press a menu zone
// that the player has not seen yet; only the buttons held when the game
// reads again count. A single short pause right after a reading belongs to
// the polling (the name entry looks for a key every 5 ms): input during it
// is kept.
//
// While the game reads the mouse, every button change is queued with the
// position where it happened, and each queued state is reported to two
// readings before the next one: the game reads the position and then the
// buttons with two separate readings, so a click whose press and release
// both come between two polls is seen, and so is its release.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The mouse's buttons, as bits of a button state.
constexpr int16_t LeftButton = 1;
constexpr int16_t RightButton = 2;
constexpr int16_t MiddleButton = 4;

enum class Device : uint8_t { Nothing, Mouse, Keys };

struct MouseReading {
    int16_t x = 0;  // screen pixels
    int16_t y = 0;
    int16_t buttons = 0;  // 1 left, 2 right, 4 middle
};

// A reading of `device` begins or goes on. Reading one device ends
// listening to the other.
void startReading(Device device);
// The game stops reading (a retrace wait): what was queued is dropped.
void stopReading();
// A pause of the game begins. One pause shorter than a frame right after a
// reading belongs to the polling; any other ends listening.
void pauseBegins(uint32_t milliseconds);

// Takes every event that is waiting, without waiting. True if any of them
// was input for the device being read.
bool takeWaitingEvents();
// Waits until `deadlineMs` for the next event and takes it. True if one came.
bool takeNextEvent(uint64_t deadlineMs);

// True when a button press that happened after `ms` was taken, whether the
// game was reading the mouse or not.
bool pressTakenAfter(uint64_t ms);
// True when a press of the right button, Escape or the pad's way back came
// after `ms`, whether the game was reading the mouse or not.
bool leaveTakenAfter(uint64_t ms);
// The buttons held now count as released until they are let go: their
// press and release reach no reading. Button states queued so far are
// dropped.
void swallowHeldButtons();

// Counts the readings in a row that took nothing new: returns how many
// (0 for one that took input).
int countQuietReadings(bool tookInput);
// True when the game changed the screen since the last call: it is drawing
// on its own, and a reading gives it the next frame.
bool screenChangedSinceLastReading();

// The state the next mouse reading reports.
MouseReading nextMouseReading();
// True while queued button states wait to be reported to readings.
bool mouseStatesPending();

// The key code queue.
bool keyQueued();
int takeKey();

// What the game does when the player closes the window or presses Ctrl+C,
// run from inside whichever wait takes the request; without a handler the
// program just ends. A second request while the handler runs changes nothing.
void setQuitHandler(void (*handler)());

// A finger held still long enough is a right click at `nowMs`
// (navigation.h): true when it was made now.
bool takeDueLongPress(uint64_t nowMs);
// Where the pointer is and the buttons the game sees held.
MouseReading pointerState();
// True while the game reads the mouse.
bool readingMouse();

// Devices, queues and the quit handler back to program start.
void resetInput();

// Moves the pointer to (x, y) as a step would (the stone in hand of a key or
// pad player, put where it fits).
void stepPointerTo(int16_t x, int16_t y);
