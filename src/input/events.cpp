#include "input/events.h"

#include <algorithm>
#include <cstring>

#include "input/focus_frame.h"
#include "input/frame_pacer.h"
#include "input/navigation.h"
#include "input/pad_repeat.h"
#include "platform/key_codes.h"
#include "platform/platform.h"

namespace {

// A pause shorter than one 70 Hz frame shows nothing new to react to.
constexpr uint32_t PollingPauseMs = 14;

constexpr int ButtonQueueCapacity = 16;
constexpr int ReadingsPerState = 2;
// Room for a whole name typed (or pasted) at once.
constexpr int KeyQueueCapacity = 256;
constexpr int PadReturn = ReturnCode;
constexpr int PadEscape = EscapeCode;
constexpr int PadBackspace = BackspaceCode;
constexpr int FirstLetter = 'A';
constexpr int LastLetter = 'Z';

struct Devices {
    MouseReading pointer;  // where the pointer is and what is held now
    MouseReading buttonQueue[ButtonQueueCapacity];
    int buttonHead = 0;
    int buttonCount = 0;
    MouseReading reported;
    int reportedReadings = ReadingsPerState;

    int keyQueue[KeyQueueCapacity] = {};
    int keyHead = 0;
    int keyCount = 0;
    int padLetter = 0;  // the letter the pad's d-pad turns in the name entry, 0: none

    Device listening = Device::Nothing;
    uint64_t listeningSinceMs = 0;
    bool pauseMayFollow = false;  // true until the first pause after a reading

    // Buttons whose press ended a quick wait: reported as up until let go.
    int16_t swallowed = 0;
    uint64_t lastPressMs = 0;  // when the latest press taken came
    uint64_t lastLeaveMs = 0;  // when the latest right press or way back came

    int quietReadings = 0;
    uint64_t lastSeenMs = 0;  // the clock at the last reading or pause
    bool quitting = false;
};

Devices Input;

// New input holds presenting back: the two looks after it (the game reads
// the position and the buttons with two readings, in either order) do not
// show the screen, so that the next frame shown is the one the game draws
// from that input, not the one it drew before. A hold that new input keeps
// renewing lasts one frame at most.
struct PresentHold {
    int looks = 0;
    uint64_t sinceMs = 0;
};
PresentHold Hold;
uint8_t ScreenAtLastReading[ScreenBytes] = {};
void (*QuitHandler)() = nullptr;

// A clock that went back belongs to a new machine (the headless backend
// starts every run at 0): nothing the devices held before counts.
void followClock(uint64_t nowMs) {
    if (nowMs < Input.lastSeenMs) {
        Input = Devices{};
        Hold = PresentHold{};
        resetNavigation();
        resetPadRepeat();
        forgetFocusFrame();
        resetFramePacer();
    }
    Input.lastSeenMs = nowMs;
}

void dropButtonStates() {
    Input.buttonHead = 0;
    Input.buttonCount = 0;
    Input.reportedReadings = ReadingsPerState;
}

void dropKeys() {
    Input.keyHead = 0;
    Input.keyCount = 0;
}

void stopListening() {
    if (Input.listening == Device::Mouse) dropButtonStates();
    if (Input.listening == Device::Keys) dropKeys();
    Input.listening = Device::Nothing;
    Input.pauseMayFollow = false;
}

// Input reaches a queue only while the game reads its device, and only when
// it happened after the reading began: events that waited in the platform's
// queue through a retrace wait are as late as those taken during a pause.
bool heard(Device device, const InputEvent& event) {
    return Input.listening == device && event.timeMs >= Input.listeningSinceMs;
}

// The buttons held as the game is to see them.
int16_t heldButtons() {
    return static_cast<int16_t>(Input.pointer.buttons & ~Input.swallowed);
}

void queueButtonState(const InputEvent& event) {
    MouseReading state{event.x, event.y, heldButtons()};
    if (Input.buttonCount == ButtonQueueCapacity) {
        // Full: the newest state replaces the last one, so that the final
        // reading still agrees with the buttons held.
        Input.buttonQueue[(Input.buttonHead + Input.buttonCount - 1) % ButtonQueueCapacity] = state;
    } else {
        Input.buttonQueue[(Input.buttonHead + Input.buttonCount) % ButtonQueueCapacity] = state;
        ++Input.buttonCount;
    }
}

bool queueKeys(const int* codes, int count) {
    if (Input.keyCount + count > KeyQueueCapacity) return false;  // full: the key is lost
    for (int i = 0; i < count; ++i) {
        Input.keyQueue[(Input.keyHead + Input.keyCount) % KeyQueueCapacity] = codes[i];
        ++Input.keyCount;
    }
    return true;
}

// The pad in the name entry, so that a pad alone gets past a name: A is
// Return and B Escape; Up and Down turn the letter the pad typed last
// through the alphabet (the first Up types an A, the first Down a Z), Right
// keeps it and goes on to a new one, Left rubs the last character out.
bool typeWithPad(PadButton button) {
    int& letter = Input.padLetter;
    switch (button) {
        case PadButton::A:
            letter = 0;
            return queueKeys(&PadReturn, 1);
        case PadButton::B:
            letter = 0;
            return queueKeys(&PadEscape, 1);
        case PadButton::Up:
        case PadButton::Down: {
            const bool up = button == PadButton::Up;
            if (letter == 0) {
                letter = up ? FirstLetter : LastLetter;
                return queueKeys(&letter, 1);
            }
            if (up) {
                letter = letter == LastLetter ? FirstLetter : letter + 1;
            } else {
                letter = letter == FirstLetter ? LastLetter : letter - 1;
            }
            const int codes[2] = {PadBackspace, letter};
            return queueKeys(codes, 2);
        }
        case PadButton::Right:
            letter = 0;
            return true;
        case PadButton::Left:
            letter = 0;
            return queueKeys(&PadBackspace, 1);
        default:
            return false;
    }
}

void quitRequested() {
    // The handler itself waits and polls while it ends the program.
    if (Input.quitting) return;
    Input.quitting = true;
    if (QuitHandler != nullptr) QuitHandler();
    platformExit();
}

void pointerTo(int16_t x, int16_t y) {
    Input.pointer.x = x;
    Input.pointer.y = y;
    followPointer(x, y);
}

bool takeEvent(const InputEvent& event, bool made);

// The pointer events that a step, a finger or a long press made, taken as
// the mouse's own; true if any was input for the mouse being read.
bool takeMadeEvents(const MadeEvents& made) {
    bool input = false;
    for (int k = 0; k < made.count; ++k) input = takeEvent(made.events[k], true) || input;
    return input;
}

// A step, heard when the game reads the mouse and the step came after the
// reading began; true if it was input for the mouse being read.
bool takeStepEvent(Step step, const InputEvent& event) {
    if (step == Step::TakeBack || step == Step::Hint) {
        return heard(Device::Mouse, event) && takeAidStep(step);
    }
    if (!heard(Device::Mouse, event)) {
        // Dropped like a click; choosing still cuts a quick stretch short,
        // and the way back still leaves a stretch that may be left.
        if (step == Step::Choose && event.timeMs > Input.lastPressMs) {
            Input.lastPressMs = event.timeMs;
        }
        if (step == Step::Cancel && event.timeMs > Input.lastLeaveMs) {
            Input.lastLeaveMs = event.timeMs;
        }
        return false;
    }
    takeMadeEvents(takeStep(step, event.timeMs));
    return true;
}

// A press of a pad button (or of the stick, or a held direction's repeat)
// at `event`'s time: in the name entry it types, elsewhere it is a step.
bool takePadPress(PadButton button, const InputEvent& event) {
    if (heard(Device::Keys, event)) return typeWithPad(button);
    return takeStepEvent(stepOfPadButton(button), event);
}

// The repeat of a direction held on a pad that is due now, if one is;
// `input` when it was input for the device being read.
bool takeDuePadRepeat(bool* input = nullptr) {
    InputEvent repeat;
    PadButton button;
    if (!takePadRepeat(platformNowMs(), &button, &repeat.timeMs)) return false;
    repeat.kind = InputKind::PadPressed;
    repeat.padButton = button;
    const bool heardIt = takePadPress(button, repeat);
    if (input != nullptr) *input = heardIt || *input;
    return true;
}

// Returns true if the event was input for the device being read. `made`
// for the pointer events that keys, the pad and fingers make.
bool takeEvent(const InputEvent& event, bool made) {
    switch (event.kind) {
        case InputKind::PointerMoved:
            if (!made) mouseMovedTo(event.x, event.y);
            pointerTo(event.x, event.y);
            // A move that keys or a finger make comes at the same moment as
            // the press that may follow it: queued, it reaches the reading of
            // the position before the press does, as a hand's move would.
            if (made && heard(Device::Mouse, event)) queueButtonState(event);
            return Input.listening == Device::Mouse;
        case InputKind::ButtonDown:
        case InputKind::ButtonUp: {
            if (!made) mouseMovedTo(event.x, event.y);
            pointerTo(event.x, event.y);
            const int16_t before = Input.pointer.buttons;
            const int16_t seenBefore = heldButtons();
            Input.pointer.buttons =
                static_cast<int16_t>(event.kind == InputKind::ButtonDown ? before | event.button
                                                                         : before & ~event.button);
            if (Input.pointer.buttons != before && event.kind == InputKind::ButtonDown) {
                Input.lastPressMs = event.timeMs;
                if (event.button == RightButton) Input.lastLeaveMs = event.timeMs;
            }
            Input.swallowed = static_cast<int16_t>(Input.swallowed & Input.pointer.buttons);
            if (heldButtons() == seenBefore || !heard(Device::Mouse, event)) return false;
            queueButtonState(event);
            return true;
        }
        case InputKind::Key: {
            if (heard(Device::Keys, event)) {
                Input.padLetter = 0;
                if (event.character != 0) {
                    const int code = event.character;
                    return queueKeys(&code, 1);
                }
                const int codes[2] = {0, event.scanCode};
                return queueKeys(codes, 2);
            }
            // Outside the name entry, M switches the sound on or off,
            // whatever the game is doing.
            if (event.character == 'm' || event.character == 'M') {
                platformSetSoundOn(!platformSoundOn());
                return false;
            }
            // While the game waits for a click, a key is a step (navigation.h).
            Step step;
            if (!stepOfKey(event.character, event.scanCode, &step)) return false;
            return takeStepEvent(step, event);
        }
        case InputKind::PadPressed:
        case InputKind::PadReleased:
        case InputKind::StickMoved: {
            PadButton button;
            if (!padEventPresses(event, &button)) return false;
            return takePadPress(button, event);
        }
        case InputKind::FingerDown:
        case InputKind::FingerMoved:
        case InputKind::FingerUp:
        case InputKind::FingerCancelled:
            takeMadeEvents(takeFinger(event));
            return Input.listening == Device::Mouse;
        case InputKind::Quit:
            quitRequested();
            return false;
        case InputKind::WindowChanged:
            return false;
    }
    return false;
}

// The platform's next event, with the focus frame on the screen while the
// game waits and shows it.
bool nextPlatformEvent(InputEvent& event, uint64_t deadlineMs) {
    const PresentHold before = Hold;
    bool mayShow = true;
    if (Hold.looks > 0) {
        --Hold.looks;
        mayShow = platformNowMs() - Hold.sinceMs >= displayFrameStart(1, 1000);
    }
    drawFocusFrame(Input.listening == Device::Mouse ? focusFrameZone() : nullptr,
                   focusFrameWidth());
    const bool came = pacedNextEvent(event, deadlineMs, mayShow);
    eraseFocusFrame();
    if (came) {
        // Only a look that finds nothing counts towards the hold; input
        // renews it.
        Hold = before;
        if (event.kind != InputKind::WindowChanged) {
            if (Hold.looks == 0) Hold.sinceMs = platformNowMs();
            Hold.looks = ReadingsPerState;
        }
    }
    return came;
}

}  // namespace

void startReading(Device device) {
    const uint64_t now = platformNowMs();
    followClock(now);
    // The game reads clicks again: the name the pad spelt is done.
    if (device == Device::Mouse) Input.padLetter = 0;
    if (Input.listening != device) {
        stopListening();
        Input.listening = device;
        Input.listeningSinceMs = now;
        Input.quietReadings = 0;  // the game may have drawn anew meanwhile
    }
    Input.pauseMayFollow = true;
}

void stopReading() {
    followClock(platformNowMs());
    stopListening();
}

void pauseBegins(uint32_t milliseconds) {
    followClock(platformNowMs());
    if (Input.pauseMayFollow && milliseconds < PollingPauseMs) {
        Input.pauseMayFollow = false;
        return;
    }
    stopListening();
}

bool takeWaitingEvents() {
    bool input = false;
    InputEvent event;
    while (nextPlatformEvent(event, 0)) input = takeEvent(event, false) || input;
    while (takeDuePadRepeat(&input)) {
    }
    return input;
}

bool takeNextEvent(uint64_t deadlineMs) {
    InputEvent event;
    for (;;) {
        // A direction held on a pad wakes the wait when it presses again.
        const uint64_t repeatMs = padRepeatDueMs();
        if (nextPlatformEvent(event, std::min(deadlineMs, repeatMs))) {
            takeEvent(event, false);
            return true;
        }
        if (takeDuePadRepeat()) return true;
        if (repeatMs >= deadlineMs || platformNowMs() >= deadlineMs) return false;
    }
}

bool pressTakenAfter(uint64_t ms) {
    followClock(platformNowMs());
    return Input.lastPressMs > ms;
}

bool leaveTakenAfter(uint64_t ms) {
    followClock(platformNowMs());
    return Input.lastLeaveMs > ms;
}

void swallowHeldButtons() {
    Input.swallowed = Input.pointer.buttons;
    dropButtonStates();
}

int countQuietReadings(bool tookInput) {
    Input.quietReadings = tookInput ? 0 : Input.quietReadings + 1;
    return Input.quietReadings;
}

bool screenChangedSinceLastReading() {
    const uint8_t* screen = platformScreen();
    if (std::memcmp(screen, ScreenAtLastReading, ScreenBytes) == 0) return false;
    std::memcpy(ScreenAtLastReading, screen, ScreenBytes);
    return true;
}

MouseReading nextMouseReading() {
    if (Input.reportedReadings >= ReadingsPerState) {
        if (Input.buttonCount > 0) {
            Input.reported = Input.buttonQueue[Input.buttonHead];
            Input.buttonHead = (Input.buttonHead + 1) % ButtonQueueCapacity;
            --Input.buttonCount;
            Input.reportedReadings = 0;
        } else {
            Input.reported = Input.pointer;
            Input.reported.buttons = heldButtons();
        }
    }
    if (Input.reportedReadings < ReadingsPerState) ++Input.reportedReadings;
    return Input.reported;
}

bool mouseStatesPending() {
    return Input.buttonCount > 0 || Input.reportedReadings < ReadingsPerState;
}

bool keyQueued() {
    return Input.keyCount > 0;
}

int takeKey() {
    const int code = Input.keyQueue[Input.keyHead];
    Input.keyHead = (Input.keyHead + 1) % KeyQueueCapacity;
    --Input.keyCount;
    return code;
}

void setQuitHandler(void (*handler)()) {
    QuitHandler = handler;
    Input.quitting = false;
}

bool takeDueLongPress(uint64_t nowMs) {
    const MadeEvents made = takeLongPress(nowMs);
    takeMadeEvents(made);
    return made.count > 0;
}

MouseReading pointerState() {
    MouseReading state = Input.pointer;
    state.buttons = heldButtons();
    return state;
}

bool readingMouse() {
    return Input.listening == Device::Mouse;
}

void resetInput() {
    Input = Devices{};
    Hold = PresentHold{};
    resetNavigation();
    resetPadRepeat();
    forgetFocusFrame();
    QuitHandler = nullptr;
}

void stepPointerTo(int16_t x, int16_t y) {
    MadeEvents made;
    made.events[0].kind = InputKind::PointerMoved;
    made.events[0].timeMs = platformNowMs();
    made.events[0].x = x;
    made.events[0].y = y;
    made.count = 1;
    takeMadeEvents(made);
}
