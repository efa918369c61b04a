// The one place where SDL events become the game's events: pointer,
// buttons, key codes, pad presses, fingers and quit requests, each with the
// time it was taken from SDL. Window keys and redraws are handled here. Also
// the waiting for events and for a deadline, which keeps the game's polling
// loops from burning a processor core.
#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr uint64_t NsPerMs = 1000000;
// The longest a wait sleeps in one go: the window is looked at ten times a
// second at least, and at once on any event.
constexpr uint64_t IdleWaitNs = 100 * NsPerMs;
// Events waiting to be taken. Beyond this many, pointer motion is merged.
constexpr size_t QueueCapacity = 256;

std::deque<InputEvent> Queue;

void queueEvent(const InputEvent& event) {
    InputEvent stamped = event;
    stamped.timeMs = platformNowMs();
    // A run of pointer motion becomes its last position once the game falls
    // behind: only where the pointer is now matters.
    if (stamped.kind == InputKind::PointerMoved && !Queue.empty() &&
        Queue.back().kind == InputKind::PointerMoved && Queue.size() >= QueueCapacity / 2) {
        Queue.back() = stamped;
        return;
    }
    if (Queue.size() < QueueCapacity) Queue.push_back(stamped);
}

InputEvent pointerEvent(InputKind kind, int windowX, int windowY, int button = 0) {
    InputEvent event;
    event.kind = kind;
    sdlScreenPoint(windowX, windowY, &event.x, &event.y);
    event.button = static_cast<int16_t>(button);
    return event;
}

int buttonBit(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            return 0;
    }
}

// Keys that belong to the window, not to the game: Alt+Enter and F11 switch
// fullscreen, F12 saves a screenshot. True if the key was one of them.
bool windowKey(const SDL_KeyboardEvent& key) {
    SDL_Keycode code = key.keysym.sym;
    bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    bool fullscreenKey =
        code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER));
    if (fullscreenKey) {
        if (!key.repeat) sdlToggleFullscreen();
        return true;
    }
    if (code == SDLK_F12) {
        if (!key.repeat) sdlSaveScreenshot();
        return true;
    }
    return false;
}

void handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: {
            InputEvent quit;
            quit.kind = InputKind::Quit;
            queueEvent(quit);
            break;
        }
        case SDL_MOUSEMOTION:
            // A finger is followed as a finger, never as the mouse too.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            queueEvent(pointerEvent(InputKind::PointerMoved, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int bit = buttonBit(event.button.button);
            if (bit == 0) break;
            const InputKind kind =
                event.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown : InputKind::ButtonUp;
            queueEvent(pointerEvent(kind, event.button.x, event.button.y, bit));
            break;
        }
        case SDL_KEYDOWN: {
            InputEvent key;
            if (!windowKey(event.key) && sdlKeyEvent(event.key, &key)) queueEvent(key);
            break;
        }
        case SDL_TEXTINPUT:
            sdlTextEvents(event.text.text, queueEvent);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED: {
                    sdlMarkRedraw();
                    InputEvent changed;
                    changed.kind = InputKind::WindowChanged;
                    queueEvent(changed);
                    break;
                }
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The touches now belong to another window.
                    sdlCancelFingers(queueEvent);
                    break;
                default:
                    break;
            }
            break;
        default:
            if (!sdlGamepadEvent(event, queueEvent)) sdlTouchEvent(event, queueEvent);
            break;
    }
}

// The deadline as an instant: the milliseconds left at the call, counted
// from the call itself, so that a wait until now + n lasts n milliseconds
// to the nanosecond, not up to one less or more.
uint64_t deadlineNs(uint64_t deadlineMs, uint64_t callNs) {
    if (deadlineMs >= UINT64_MAX / NsPerMs) return UINT64_MAX;
    const uint64_t nowMs = callNs / NsPerMs;
    return deadlineMs <= nowMs ? callNs : callNs + (deadlineMs - nowMs) * NsPerMs;
}

}  // namespace

void sdlPumpEvents() {
    InputEvent hangUp;
    if (sdlHangUpQuit(&hangUp)) queueEvent(hangUp);
    if (sdlWindow() == nullptr) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handleEvent(event);
}

void sdlWaitUntil(uint64_t deadlineNs) {
    const uint64_t now = sdlNowNs();
    if (now >= deadlineNs) return;
    uint64_t remaining = std::min(deadlineNs - now, IdleWaitNs);
    if (sdlWindow() != nullptr && remaining >= NsPerMs) {
        // Whole milliseconds only, so that the wait never overshoots; the
        // caller's loop sleeps the rest.
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(remaining / NsPerMs)) != 0) {
            handleEvent(event);
        }
        sdlPumpEvents();
    } else {
        std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
    }
}

void sdlQueueEvent(const InputEvent& event) {
    queueEvent(event);
}

void sdlDropEvents() {
    std::erase_if(Queue, [](const InputEvent& event) {
        return event.kind != InputKind::PadReleased && event.kind != InputKind::StickMoved &&
               event.kind != InputKind::FingerCancelled;
    });
}

bool platformNextEvent(InputEvent& event, uint64_t deadlineMs) {
    const uint64_t until = deadlineNs(deadlineMs, sdlNowNs());
    for (;;) {
        sdlPumpEvents();
        if (!Queue.empty()) {
            event = Queue.front();
            Queue.pop_front();
            return true;
        }
        if (sdlNowNs() >= until) return false;
        sdlWaitUntil(until);
    }
}

void platformWaitUntil(uint64_t deadlineMs) {
    // Events that come meanwhile are queued with their time.
    const uint64_t until = deadlineMs >= UINT64_MAX / NsPerMs ? UINT64_MAX : deadlineMs * NsPerMs;
    sdlPumpEvents();
    while (sdlNowNs() < until) sdlWaitUntil(until);
    sdlPumpEvents();
}
