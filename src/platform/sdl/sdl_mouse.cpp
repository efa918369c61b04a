// The pointer for the SDL backend: window points as screen pixels, and the
// system cursor shown or hidden as the game asks.
#include <algorithm>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

bool CursorVisible = false;

}  // namespace

void screenPixelAt(int windowX, int windowY, const WindowGeometry& window, int* x, int* y) {
    *x = 0;
    *y = 0;
    const SDL_Rect& picture = window.picture;
    if (window.width <= 0 || window.height <= 0 || picture.w <= 0 || picture.h <= 0) return;
    // The screen pixel under the middle of the window point: in pixels
    // (2 at + 1) * pixels / (2 * coordinates). Outside the picture the
    // position stays at the nearest edge.
    auto map = [](int at, int coordinates, int pixels, int start, int length, int screen) {
        const int64_t twice = 2 * int64_t{coordinates};
        const int64_t offset = (2 * int64_t{at} + 1) * pixels - twice * start;
        return offset < 0 ? 0 : static_cast<int>(offset * screen / (twice * length));
    };
    *x =
        std::clamp(map(windowX, window.width, window.pixelWidth, picture.x, picture.w, ScreenWidth),
                   0, ScreenWidth - 1);
    *y = std::clamp(
        map(windowY, window.height, window.pixelHeight, picture.y, picture.h, ScreenHeight), 0,
        ScreenHeight - 1);
}

WindowGeometry sdlWindowGeometry() {
    WindowGeometry geometry;
    SDL_Window* window = sdlWindow();
    if (window == nullptr) return geometry;
    SDL_GetWindowSize(window, &geometry.width, &geometry.height);
    // On a scaled desktop the window's pixels outnumber its coordinates.
    SDL_GetWindowSizeInPixels(window, &geometry.pixelWidth, &geometry.pixelHeight);
    geometry.picture = pictureRect(geometry.pixelWidth, geometry.pixelHeight);
    return geometry;
}

void sdlScreenPoint(int windowX, int windowY, int16_t* x, int16_t* y) {
    int screenX = 0;
    int screenY = 0;
    // Without a window (a zero geometry) the point is (0, 0).
    screenPixelAt(windowX, windowY, sdlWindowGeometry(), &screenX, &screenY);
    *x = static_cast<int16_t>(screenX);
    *y = static_cast<int16_t>(screenY);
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
