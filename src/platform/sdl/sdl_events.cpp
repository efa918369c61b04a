// The one place where SDL events become the game's own state: pointer,
// buttons, key codes, window keys and quit requests. Also the waiting that
// keeps the game's polling loops from burning a processor core.
#include <chrono>
#include <thread>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr uint64_t NsPerMs = 1000000;

bool QuitPending = false;
// Input handled since the last poll, whether by a poll, a delay or a wait.
bool InputArrived = false;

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

void sdlPoll() {
    sdlPumpEvents();
    bool fresh = InputArrived || sdlButtonStatesQueued();
    InputArrived = false;
    if (fresh || sdlPresentIfDue()) return;
    // Nothing new and nothing shown: the game is waiting. Sleep until input
    // arrives or the next frame begins (presenting then what changed).
    uint64_t nextFrame = sdlNextFrameStartNs(sdlNowNs());
    while (!InputArrived && sdlNowNs() < nextFrame) sdlWaitUntil(nextFrame);
    InputArrived = false;
    sdlPresentIfDue();
}
