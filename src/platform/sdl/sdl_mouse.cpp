// The pointer and buttons for the SDL backend, with the mouse driver's
// show/hide counter.
//
// Button changes are queued, and each queued state is reported to at least
// two readings before the next one is: the game reads the position and then
// the buttons with two separate readings (dropping the buttons of the first),
// so a click whose press and release both arrive between two polls is seen
// by a button reading, and so is its release. Changes that arrive while the
// game is not reading the mouse are not queued (sdl_listening.cpp).
#include <algorithm>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct ButtonState {
    int buttons = 0;
    int x = 0;  // screen pixels
    int y = 0;
};

constexpr int QueueCapacity = 16;
constexpr int ReadingsPerState = 2;

ButtonState Queue[QueueCapacity];
int QueueHead = 0;
int QueueCount = 0;

int HeldButtons = 0;
int WindowX = 0;  // the pointer's last position in window coordinates
int WindowY = 0;

ButtonState Reported;
int ReportedReadings = ReadingsPerState;

// The driver's counter: visible at 0, hidden below. Reset sets it to -1.
int CursorCounter = -1;

ButtonState toScreen(int buttons, int windowX, int windowY) {
    ButtonState state;
    state.buttons = buttons;
    SDL_Window* window = sdlWindow();
    if (window == nullptr) return state;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // On a scaled desktop the window's pixels outnumber its coordinates.
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    const WindowGeometry geometry{width, height, pixelWidth, pixelHeight,
                                  pictureRect(pixelWidth, pixelHeight)};
    screenPixelAt(windowX, windowY, geometry, &state.x, &state.y);
    return state;
}

}  // namespace

void screenPixelAt(int windowX, int windowY, const WindowGeometry& window, int* x, int* y) {
    *x = 0;
    *y = 0;
    const SDL_Rect& picture = window.picture;
    if (window.width <= 0 || window.height <= 0 || picture.w <= 0 || picture.h <= 0) return;
    // The screen pixel under the middle of the window point: in pixels
    // (2 at + 1) * pixels / (2 * coordinates). Outside the picture (the
    // bars, or beyond the window while a button is held) the position stays
    // at the nearest edge.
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

void sdlMouseMoved(int windowX, int windowY) {
    WindowX = windowX;
    WindowY = windowY;
}

void sdlMouseButton(int bit, bool down, int windowX, int windowY) {
    WindowX = windowX;
    WindowY = windowY;
    int buttons = down ? (HeldButtons | bit) : (HeldButtons & ~bit);
    if (buttons == HeldButtons) return;
    HeldButtons = buttons;
    if (!sdlListeningToMouse()) return;
    ButtonState state = toScreen(buttons, windowX, windowY);
    if (QueueCount == QueueCapacity) {
        // Full: the newest state replaces the last one, so that the final
        // reading still agrees with the buttons held.
        Queue[(QueueHead + QueueCount - 1) % QueueCapacity] = state;
    } else {
        Queue[(QueueHead + QueueCount) % QueueCapacity] = state;
        ++QueueCount;
    }
}

bool sdlButtonStatesQueued() {
    return QueueCount > 0 || ReportedReadings < ReadingsPerState;
}

void sdlDropButtonStates() {
    QueueHead = 0;
    QueueCount = 0;
    ReportedReadings = ReadingsPerState;
}

void sdlApplyCursor() {
    if (sdlWindow() != nullptr) SDL_ShowCursor(CursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

void sdlMouseWindowOpened() {
    // Until the first motion event the pointer counts as being in the middle.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    WindowX = width / 2;
    WindowY = height / 2;
    sdlApplyCursor();
}

void platformMouseReset() {
    CursorCounter = -1;
    sdlDropButtonStates();
    sdlApplyCursor();
}

void platformMouseShow() {
    if (CursorCounter < 0) ++CursorCounter;
    sdlApplyCursor();
}

void platformMouseHide() {
    --CursorCounter;
    sdlApplyCursor();
}

void platformMouseRead(int16_t* x640, int16_t* y, int16_t* buttons) {
    sdlReadingMouse();
    sdlPoll();
    if (ReportedReadings >= ReadingsPerState) {
        if (QueueCount > 0) {
            Reported = Queue[QueueHead];
            QueueHead = (QueueHead + 1) % QueueCapacity;
            --QueueCount;
            ReportedReadings = 0;
        } else {
            Reported = toScreen(HeldButtons, WindowX, WindowY);
        }
    }
    if (ReportedReadings < ReadingsPerState) ++ReportedReadings;
    *x640 = static_cast<int16_t>(Reported.x * 2);
    *y = static_cast<int16_t>(Reported.y);
    *buttons = static_cast<int16_t>(Reported.buttons);
}
