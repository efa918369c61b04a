// The one place where SDL events become the game's own state: pointer,
// buttons, key codes, window keys and quit requests. Also the waiting that
// keeps the game's polling loops from burning a processor core.
#include <chrono>
#include <thread>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr uint64_t NsPerMs = 1000000;
// The longest a poll sleeps when nothing is due: a waiting screen wakes ten
// times a second at most, and at once on any event.
constexpr uint64_t IdleWaitNs = 100 * NsPerMs;

bool QuitPending = false;
// Input handled since the last poll, whether by a poll, a delay or a wait.
bool InputArrived = false;

// New input holds presenting back: the poll that returns it and the one
// after (the game reads the position and the buttons with two polls, in
// either order) neither present nor sleep, so that the next frame shown is
// the one the game draws from that input, not the one it drew before. A
// hold that new input keeps renewing lasts one frame at most.
constexpr int HeldPolls = 2;
uint64_t Polls = 0;
uint64_t HoldUntilPoll = 0;  // polls numbered below this are held
uint64_t HoldStartNs = 0;

void holdForInput(uint64_t now) {
    if (Polls >= HoldUntilPoll) HoldStartNs = now;
    HoldUntilPoll = Polls + HeldPolls;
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

// Returns true if the event was input for the game.
bool handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            QuitPending = true;
            return false;
        case SDL_MOUSEMOTION:
            sdlMouseMoved(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int bit = buttonBit(event.button.button);
            if (bit == 0) return false;
            sdlMouseButton(bit, event.type == SDL_MOUSEBUTTONDOWN, event.button.x, event.button.y);
            return true;
        }
        case SDL_KEYDOWN:
            if (windowKey(event.key)) return false;
            return sdlKeyPressed(event.key);
        case SDL_TEXTINPUT:
            return sdlTextTyped(event.text.text);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                    sdlMarkRedraw();
                    break;
                default:
                    break;
            }
            return false;
        default:
            return false;
    }
}

// Runs the quit handler outside of the event loop, once the events that
// arrived with the request are handled.
void handlePendingQuit() {
    if (!QuitPending) return;
    QuitPending = false;
    sdlQuitRequested();
}

}  // namespace

bool sdlPumpEvents() {
    if (sdlWindow() == nullptr) return false;
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) input = handleEvent(event) || input;
    InputArrived = InputArrived || input;
    handlePendingQuit();
    return input;
}

void sdlWaitUntil(uint64_t deadlineNs) {
    uint64_t now = sdlNowNs();
    if (now >= deadlineNs) return;
    uint64_t remaining = deadlineNs - now;
    if (sdlWindow() != nullptr && remaining >= NsPerMs) {
        // Whole milliseconds only, so that the wait never overshoots; the
        // caller's loop sleeps the rest.
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(remaining / NsPerMs)) != 0) {
            InputArrived = handleEvent(event) || InputArrived;
        }
        sdlPumpEvents();
    } else {
        std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
    }
}

void sdlPoll(bool maySleep) {
    ++Polls;
    sdlPumpEvents();
    uint64_t now = sdlNowNs();
    if (InputArrived || sdlButtonStatesQueued()) {
        InputArrived = false;
        holdForInput(now);
    }
    const bool held = Polls < HoldUntilPoll;
    if (held && now - HoldStartNs < sdlFrameStartNs(1)) return;
    if (sdlPresentIfDue() || held || !maySleep) return;
    // Nothing new and nothing shown: the game is waiting.
    if (sdlPresentPending()) {
        // What it drew shows at the start of the next frame. Input that comes
        // meanwhile waits for that moment too: the game then draws once from
        // the latest of it, instead of once for every event, and that is the
        // frame shown.
        const uint64_t nextFrame = sdlNextFrameStartNs(now);
        std::this_thread::sleep_for(std::chrono::nanoseconds(nextFrame - now));
        sdlPumpEvents();
    } else {
        // Nothing to show either: sleep until an event arrives, within bounds.
        const uint64_t until = now + IdleWaitNs;
        while (!InputArrived && !sdlPresentPending() && sdlNowNs() < until) sdlWaitUntil(until);
    }
    if (InputArrived) {
        // Returned by this poll's reading: held like input found at its start.
        InputArrived = false;
        holdForInput(sdlNowNs());
        return;
    }
    sdlPresentIfDue();
}
