// Fingers for the SDL backend: SDL's finger events as the game's, each
// finger by a small index and at the screen pixel under it, mapped through
// the same letterbox as the pointer. SDL is told not to make mouse events
// of touches (sdl_video.cpp), so a finger never also counts as the mouse.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

Fingers OnScreen;

InputEvent fingerEvent(InputKind kind, int index, float fingerX, float fingerY) {
    InputEvent event;
    event.kind = kind;
    event.finger = static_cast<int16_t>(index);
    int x = 0;
    int y = 0;
    fingerScreenPixel(fingerX, fingerY, sdlWindowGeometry(), &x, &y);
    event.x = static_cast<int16_t>(x);
    event.y = static_cast<int16_t>(y);
    return event;
}

}  // namespace

void fingerScreenPixel(float fingerX, float fingerY, const WindowGeometry& window, int* x, int* y) {
    // The window point the finger is in; the fraction 1 (the far edge) is
    // the last point, and a finger dragged beyond the window stays on it.
    auto point = [](float fraction, int size) {
        if (!(fraction > 0.0F)) return 0;  // also NaN
        const float at = std::floor(fraction * static_cast<float>(size));
        return at >= static_cast<float>(size) ? std::max(size - 1, 0) : static_cast<int>(at);
    };
    screenPixelAt(point(fingerX, window.width), point(fingerY, window.height), window, x, y);
}

int fingerIndex(Fingers& fingers, SDL_TouchID touch, SDL_FingerID finger, bool claim) {
    int free = -1;
    for (int i = 0; i < FingerSlots; ++i) {
        if (!fingers.used[i]) {
            if (free < 0) free = i;
        } else if (fingers.touch[i] == touch && fingers.finger[i] == finger) {
            return i;
        }
    }
    if (!claim || free < 0) return -1;
    fingers.used[free] = true;
    fingers.touch[free] = touch;
    fingers.finger[free] = finger;
    return free;
}

void releaseFinger(Fingers& fingers, int index) {
    if (index >= 0 && index < FingerSlots) fingers.used[index] = false;
}

bool sdlTouchEvent(const SDL_Event& event, void (*queue)(const InputEvent&)) {
    InputKind kind;
    switch (event.type) {
        case SDL_FINGERDOWN:
            kind = InputKind::FingerDown;
            break;
        case SDL_FINGERMOTION:
            kind = InputKind::FingerMoved;
            break;
        case SDL_FINGERUP:
            kind = InputKind::FingerUp;
            break;
        default:
            return false;
    }
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A finger that was on the screen before the window saw it touch (or
    // one of more than ten) is not followed.
    const int index =
        fingerIndex(OnScreen, touch.touchId, touch.fingerId, kind == InputKind::FingerDown);
    if (index < 0) return true;
    if (kind == InputKind::FingerUp) releaseFinger(OnScreen, index);
    queue(fingerEvent(kind, index, touch.x, touch.y));
    return true;
}

void sdlCancelFingers(void (*queue)(const InputEvent&)) {
    for (int i = 0; i < FingerSlots; ++i) {
        if (!OnScreen.used[i]) continue;
        releaseFinger(OnScreen, i);
        InputEvent cancelled;
        cancelled.kind = InputKind::FingerCancelled;
        cancelled.finger = static_cast<int16_t>(i);
        queue(cancelled);
    }
}
