// The pointer for the SDL backend: window points as screen pixels, and the
// system cursor shown or hidden as the game asks.
#include <algorithm>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

bool CursorVisible = false;

}  // namespace

void sdlScreenPoint(int windowX, int windowY, int16_t* x, int16_t* y) {
    *x = 0;
    *y = 0;
    SDL_Window* window = sdlWindow();
    if (window == nullptr) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_Rect picture = pictureRect(width, height);
    if (picture.w <= 0 || picture.h <= 0) return;
    // The screen pixel under the middle of the window pixel.
    auto map = [](int at, int start, int length, int pixels) {
        int64_t offset = 2 * int64_t{at - start} + 1;
        return offset < 0 ? 0 : static_cast<int>(offset * pixels / (2 * int64_t{length}));
    };
    *x = static_cast<int16_t>(
        std::clamp(map(windowX, picture.x, picture.w, ScreenWidth), 0, ScreenWidth - 1));
    *y = static_cast<int16_t>(
        std::clamp(map(windowY, picture.y, picture.h, ScreenHeight), 0, ScreenHeight - 1));
}

void sdlApplyCursor() {
    if (sdlWindow() != nullptr) SDL_ShowCursor(CursorVisible ? SDL_ENABLE : SDL_DISABLE);
}

void platformShowPointer(bool visible) {
    CursorVisible = visible;
    sdlApplyCursor();
}

void sdlMouseWindowOpened() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    InputEvent middle;
    middle.kind = InputKind::PointerMoved;
    sdlScreenPoint(width / 2, height / 2, &middle.x, &middle.y);
    sdlQueueEvent(middle);
    sdlApplyCursor();
}
