// Where the page's input events become the game's events, and the wait for
// them: a wait hands control back to the browser (the page sleeps) until
// input comes or the deadline passes.
#include <algorithm>
#include <deque>

#include "platform/codepage/cp437.h"
#include "platform/key_codes.h"
#include "platform/web/web_backend.h"

namespace {

// Events taken from the page per call.
constexpr int TakenAtOnce = 64;

// The page's finger events in their order, PageFingerDown first.
constexpr InputKind FingerKinds[] = {InputKind::FingerDown, InputKind::FingerMoved,
                                     InputKind::FingerUp, InputKind::FingerCancelled};

// Events already converted but not yet handed out, oldest first. One take can bring several while
// platformNextEvent returns one, so the rest stay here between calls.
std::deque<InputEvent> Queue;
void (*IdleHook)() = nullptr;

// Limits a coordinate to 0 .. limit-1, so that a pointer beyond the canvas edge still gives a
// pixel on the screen: 330 becomes 319 for the width.
int16_t clamped(int32_t value, int limit) {
    return static_cast<int16_t>(std::clamp(value, 0, limit - 1));
}

// Empties the page's waiting events into Queue, dropping those that pageEventToInput refuses.
void takePageEvents() {
    int32_t fields[TakenAtOnce * PageEventFields];
    for (;;) {
        const int count = steine_page_take_events(fields, TakenAtOnce);
        for (int i = 0; i < count; ++i) {
            InputEvent event;
            if (pageEventToInput(fields + i * PageEventFields, &event)) Queue.push_back(event);
        }
        // A full batch may have left more behind, so only a short one ends the loop: 70 waiting
        // events come as 64 and then 6.
        if (count < TakenAtOnce) return;
    }
}

}  // namespace

// Fields in order: kind, time, x, y, button or pad, code. The result is built in a local, so
// `event` stays untouched when false is returned.
bool pageEventToInput(const int32_t* fields, InputEvent* event) {
    InputEvent made;
    made.timeMs = static_cast<uint64_t>(std::max(fields[1], 0));
    made.x = clamped(fields[2], ScreenWidth);
    made.y = clamped(fields[3], ScreenHeight);
    const int32_t code = fields[5];
    switch (fields[0]) {
        case PagePointerMoved:
            made.kind = InputKind::PointerMoved;
            break;
        case PageButtonDown:
        case PageButtonUp:
            // Exactly one button bit is accepted; a combination such as 3 is refused.
            if (fields[4] != 1 && fields[4] != 2 && fields[4] != 4) return false;
            made.kind = fields[0] == PageButtonDown ? InputKind::ButtonDown : InputKind::ButtonUp;
            made.button = static_cast<int16_t>(fields[4]);
            break;
        case PageCharacter: {
            // Control characters come as their keys, not as text.
            const int character = code < 0 ? -1 : unicodeToCp437(static_cast<char32_t>(code));
            // A negative code was turned into -1 above and fails the lower bound here.
            if (character < 0x20 || character == 0x7F || character > 0xFF) return false;
            made.kind = InputKind::Key;
            made.character = static_cast<int16_t>(character);
            break;
        }
        case PageKeyCode:
            if (code != BackspaceCode && code != TabCode && code != ReturnCode &&
                code != ControlZCode && code != EscapeCode) {
                return false;
            }
            made.kind = InputKind::Key;
            made.character = static_cast<int16_t>(code);
            break;
        case PageExtendedKey:
            if (code <= 0 || code > 0x7F) return false;
            made.kind = InputKind::Key;
            made.scanCode = static_cast<int16_t>(code);
            break;
        case PageResized:
            made.kind = InputKind::WindowChanged;
            break;
        case PageFingerDown:
        case PageFingerMoved:
        case PageFingerUp:
        case PageFingerCancelled:
            if (code < 0 || code >= PageFingers) return false;
            // Relies on the four finger kinds being numbered consecutively in the table's order:
            // PageFingerUp is 9, less 7 gives entry 2.
            made.kind = FingerKinds[fields[0] - PageFingerDown];
            made.finger = static_cast<int16_t>(code);
            break;
        case PagePadPressed:
        case PagePadReleased:
            if (code < 0 || code > static_cast<int32_t>(PadButton::Y)) return false;
            made.kind =
                fields[0] == PagePadPressed ? InputKind::PadPressed : InputKind::PadReleased;
            made.padButton = static_cast<PadButton>(code);
            made.pad = static_cast<int16_t>(std::clamp(fields[4], 0, 255));
            break;
        case PageStickMoved:
            made.kind = InputKind::StickMoved;
            // Replaces the pixel clamping done at the top, which would have turned each negative
            // axis value into 0.
            made.x = static_cast<int16_t>(std::clamp(fields[2], -32768, 32767));
            made.y = static_cast<int16_t>(std::clamp(fields[3], -32768, 32767));
            made.pad = static_cast<int16_t>(std::clamp(fields[4], 0, 255));
            break;
        default:
            return false;
    }
    *event = made;
    return true;
}

void webOnIdle(void (*hook)()) {
    IdleHook = hook;
}

// Hands out the oldest event, or returns false once the deadline has passed with none queued.
// Input is looked at before the clock, so a deadline already past still delivers what is waiting.
bool platformNextEvent(InputEvent& event, uint64_t deadlineMs) {
    for (;;) {
        takePageEvents();
        if (!Queue.empty()) {
            event = Queue.front();
            Queue.pop_front();
            return true;
        }
        uint64_t now = platformNowMs();
        if (now >= deadlineMs) return false;
        // Reached only with the queue empty and time left. The hook runs before each wait, so it
        // can run several times in one call, for instance when a wait ends with an event that is
        // refused.
        if (IdleHook != nullptr) {
            IdleHook();
            now = platformNowMs();
            // The hook may have used up the time left. Going round again picks up input that came
            // meanwhile, and keeps the unsigned subtraction below from wrapping.
            if (now >= deadlineMs) continue;
        }
        // A negative count waits for input alone.
        steine_page_wait(deadlineMs == NoDeadline ? -1.0 : static_cast<double>(deadlineMs - now));
    }
}

// Takes no events, so they remain for platformNextEvent. New input can end a single wait early,
// hence the loop, which measures the remaining time afresh each round.
void platformWaitUntil(uint64_t deadlineMs) {
    // The wait is given back to the browser; input that comes
    // meanwhile waits in the page with its time.
    for (uint64_t now = platformNowMs(); now < deadlineMs; now = platformNowMs()) {
        steine_page_wait(static_cast<double>(deadlineMs - now));
    }
}
