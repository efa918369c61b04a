// Whether the game is reading the mouse or the keyboard just now.
//
// The game polls: a click or a key reaches it only while it reads that
// device. Input that arrives while it does something else (a fixed pause,
// a retrace wait, a transition, reading the other device) would otherwise
// wait in the queues and be acted on later, wherever the game is by then:
// a click made during a pause would lay a stone or press a menu zone that
// the player has not seen yet. So when the game stops reading a device,
// what that device queued is dropped; the buttons held at the next reading
// still count.
//
// A short pause between two readings of the same device belongs to the
// polling (the name entry looks for a key every 5 ms): input during it is
// kept. Only a single pause shorter than a frame counts as such; a second
// pause in a row (typed text, wipes) or a longer one (the bonus panel, the
// intro) is a pause of the game.
#include "platform/sdl/sdl_backend.h"

namespace {

// A pause shorter than one 70 Hz frame shows nothing new to react to.
constexpr uint32_t PollingPauseMs = 14;

enum class Device { None, Mouse, Keys };

Device Listening = Device::None;
// True until the first pause after a reading.
bool PauseMayFollow = false;

void stopListening() {
    if (Listening == Device::Mouse) sdlDropButtonStates();
    if (Listening == Device::Keys) sdlClearKeys();
    Listening = Device::None;
    PauseMayFollow = false;
}

void startReading(Device device) {
    if (Listening != device) stopListening();
    Listening = device;
    PauseMayFollow = true;
}

}  // namespace

void sdlReadingMouse() {
    startReading(Device::Mouse);
}

void sdlReadingKeys() {
    startReading(Device::Keys);
}

void sdlPauseBegins(uint32_t milliseconds) {
    if (PauseMayFollow && milliseconds < PollingPauseMs) {
        PauseMayFollow = false;
        return;
    }
    stopListening();
}

void sdlNotListening() {
    stopListening();
}

bool sdlListeningToMouse() {
    return Listening == Device::Mouse;
}

bool sdlListeningToKeys() {
    return Listening == Device::Keys;
}
