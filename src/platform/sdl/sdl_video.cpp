// The display for the SDL backend: a resizable window that shows the
// 320 x 200 screen through the display palette, in the 4:3 shape of a VGA
// monitor, presented when the game shows it; whether a show would change
// anything. Also screenshots and the text screen's line.
//
// Presenting draws into the window's own surface without the 3D pipeline
// (on X11 a shared-memory image): only the part of the screen that changed
// since the last present is converted through the palette, scaled to the
// window's pixels and sent. A changed palette or a window that must be
// drawn again (exposed, resized) sends the whole window.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/codepage/cp437.h"
#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_scaling.h"
#include "platform/sdl/sdl_screenshots.h"

namespace {

// The window to open, and as it was when it closed.
WindowSettings Settings;

uint8_t Screen[ScreenBytes];
uint8_t PresentedScreen[ScreenBytes];
uint8_t DisplayPalette[768];  // 6-bit components, as the game set them
bool PaletteChanged = false;
bool RedrawNeeded = false;
uint64_t PresentedFrames = 0;

// After F12 a small mark shows in the picture's top-right corner for a
// second: drawn into the window's pixels only, never into the screen, so
// that no screenshot holds it.
constexpr uint64_t ShotMarkNs = 1000000000;
uint64_t ShotMarkUntilNs = 0;
bool ShotMarkDrawn = false;

bool shotMarkDue() {
    return ShotMarkUntilNs != 0 && sdlNowNs() < ShotMarkUntilNs;
}

SDL_Window* Window = nullptr;
// On a scaled desktop a window has more pixels than coordinates, and its
// surface only the coordinates' resolution: there the picture is drawn at
// the full resolution into a texture that a renderer shows 1:1.
SDL_Renderer* Renderer = nullptr;
SDL_Texture* Texture = nullptr;

// What the last present drew into. A different surface (the window was
// resized, or switched to fullscreen) is drawn whole.
SDL_Surface* TargetSurface = nullptr;
int TargetWidth = 0;
int TargetHeight = 0;
uint32_t TargetFormat = SDL_PIXELFORMAT_UNKNOWN;
ScaleMap Map;
// The palette in the pixels drawn: the window's own format when it has 32
// bits a pixel, otherwise ARGB8888 in Staging, converted when sent.
uint32_t PaletteColours[256];
uint32_t BarColour = 0;
std::vector<uint32_t> Staging;
bool UseStaging = false;

uint8_t widen(uint8_t v) {
    return static_cast<uint8_t>((v > 63 ? 63u : v) * 255u / 63u);
}

void mapPalette(const SDL_PixelFormat* format) {
    for (int i = 0; i < 256; ++i) {
        const uint8_t* entry = DisplayPalette + 3 * i;
        uint8_t r = widen(entry[0]);
        uint8_t g = widen(entry[1]);
        uint8_t b = widen(entry[2]);
        PaletteColours[i] = format != nullptr
                                ? SDL_MapRGB(format, r, g, b)
                                : 0xFF000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | uint32_t{b};
    }
    BarColour = format != nullptr ? SDL_MapRGB(format, 0, 0, 0) : 0xFF000000u;
}

void setDisplayPalette(const uint8_t* rgb, int count) {
    const size_t bytes = 3 * static_cast<size_t>(count);
    if (std::memcmp(DisplayPalette, rgb, bytes) == 0) return;
    std::memcpy(DisplayPalette, rgb, bytes);
    PaletteChanged = true;
}

// The remembered size, made smaller (in 4:3) when the display has no room
// for it.
void initialWindowSize(int* width, int* height) {
    *width = Settings.width;
    *height = Settings.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // Leave room for the window's frame and title bar.
    int roomWidth = usable.w - 32;
    int roomHeight = usable.h - 64;
    if (roomWidth >= *width && roomHeight >= *height) return;
    int unit = std::min(roomWidth / 4, roomHeight / 3);
    if (unit < 80) unit = 80;
    *width = unit * 4;
    *height = unit * 3;
}

// Without a window manager the window is made to cover the display itself.
bool CoversDisplay = false;

bool isFullscreen() {
    return CoversDisplay || (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void enterFullscreen() {
    if (sdlWindowManagerRuns(Window)) {
        SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(Window), &bounds) != 0) return;
    SDL_SetWindowBordered(Window, SDL_FALSE);
    SDL_SetWindowPosition(Window, bounds.x, bounds.y);
    SDL_SetWindowSize(Window, bounds.w, bounds.h);
    CoversDisplay = true;
}

void leaveFullscreen() {
    if (!CoversDisplay) {
        SDL_SetWindowFullscreen(Window, 0);
        return;
    }
    CoversDisplay = false;
    SDL_SetWindowSize(Window, Settings.width, Settings.height);
    SDL_SetWindowPosition(Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_SetWindowBordered(Window, SDL_TRUE);
}

// The windowed size is remembered only while the window has it.
void rememberWindow() {
    Settings.fullscreen = isFullscreen();
    if (!Settings.fullscreen) SDL_GetWindowSize(Window, &Settings.width, &Settings.height);
}

void closeWindow() {
    if (Texture != nullptr) SDL_DestroyTexture(Texture);
    if (Renderer != nullptr) SDL_DestroyRenderer(Renderer);
    Texture = nullptr;
    Renderer = nullptr;
    if (Window != nullptr) {
        rememberWindow();
        SDL_DestroyWindow(Window);
    }
    Window = nullptr;
    CoversDisplay = false;
    TargetSurface = nullptr;
    // The pads and the fingers on the window go with it.
    sdlCloseGamepads(sdlQueueEvent);
    sdlCancelFingers(sdlQueueEvent);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Only the statistics: the window goes with the process. (Closing it here
// would hang when the display server is gone, since the X library exits the
// program on a broken connection and then each call into it waits again.)
void atProgramExit() {
    sdlWriteFrameStats();
}

[[noreturn]] void cannotOpen(const char* what) {
    std::fprintf(stderr, "steine: cannot open the window (%s): %s\n", what, SDL_GetError());
    closeWindow();
    std::exit(1);
}

// Without a display SDL falls back to drivers that draw nowhere; the game
// would then run unseen until killed. Unless SDL_VIDEODRIVER asks for one
// of them, that is the end.
void refuseInvisibleDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && std::strstr(asked, driver) != nullptr) return;
    std::fprintf(stderr,
                 "steine: no display: set DISPLAY or WAYLAND_DISPLAY to the one to play on\n");
    closeWindow();
    std::exit(1);
}

void openWindow() {
    static bool ExitHookInstalled = false;
    if (!ExitHookInstalled) {
        std::atexit(atProgramExit);
        ExitHookInstalled = true;
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Fingers come as fingers alone (sdl_touch.cpp): a touch made into a
    // mouse click as well would click twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) cannotOpen("video");
    refuseInvisibleDisplay();
    sdlEndWhenTheDisplayGoes();
    // On X11 the window surface is a shared-memory image that the server
    // copies; left to itself SDL would put an OpenGL texture behind it,
    // which costs far more for a picture this small. Other systems keep
    // SDL's own choice.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The size is in the desktop's coordinates; on a scaled desktop (high
    // DPI) the window has more pixels than that, and the picture is drawn
    // at their full resolution.
    int width = 0;
    int height = 0;
    initialWindowSize(&width, &height);
    Window = SDL_CreateWindow("Steine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (Window == nullptr) cannotOpen("window");
    sdlSetWindowIcon(Window);
    SDL_SetWindowMinimumSize(Window, ScreenWidth, ScreenHeight * 6 / 5);
    if (Settings.fullscreen) enterFullscreen();
    // The systems whose desktops scale windows (X11's do not).
    if (driver != nullptr &&
        (std::strcmp(driver, "wayland") == 0 || std::strcmp(driver, "cocoa") == 0)) {
        Renderer = SDL_CreateRenderer(Window, -1, 0);
    }
    if (Renderer == nullptr && SDL_GetWindowSurface(Window) == nullptr) {
        cannotOpen("window surface");
    }
    TargetSurface = nullptr;
    sdlMouseWindowOpened();
    SDL_StartTextInput();
    sdlOpenGamepads();
}

// Prepares drawing into `surface` when it is not the one of the last present.
// Returns true when the whole window must be drawn.
bool takeSurface(SDL_Surface* surface) {
    if (surface == TargetSurface && surface->w == TargetWidth && surface->h == TargetHeight &&
        surface->format->format == TargetFormat) {
        return false;
    }
    TargetSurface = surface;
    TargetWidth = surface->w;
    TargetHeight = surface->h;
    TargetFormat = surface->format->format;
    setUpScaleMap(Map, TargetWidth, TargetHeight, Settings.scaling);
    UseStaging = surface->format->BytesPerPixel != 4 || surface->pitch % 4 != 0;
    if (UseStaging) Staging.assign(static_cast<size_t>(TargetWidth) * TargetHeight, 0);
    return true;
}

// Prepares drawing into a texture of the renderer's full size when it is
// not the one of the last present. Returns true when the whole window must
// be drawn.
bool takeTexture(int width, int height) {
    if (Texture != nullptr && width == TargetWidth && height == TargetHeight) return false;
    if (Texture != nullptr) SDL_DestroyTexture(Texture);
    Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    TargetSurface = nullptr;
    TargetWidth = width;
    TargetHeight = height;
    TargetFormat = SDL_PIXELFORMAT_ARGB8888;
    setUpScaleMap(Map, TargetWidth, TargetHeight, Settings.scaling);
    UseStaging = true;
    Staging.assign(static_cast<size_t>(TargetWidth) * TargetHeight, 0);
    return true;
}

// Sends the drawn part of Staging to the texture and shows the texture.
void sendToTexture(const TargetRect& drawn) {
    if (drawn.width > 0 && drawn.height > 0) {
        const SDL_Rect rect{drawn.x, drawn.y, drawn.width, drawn.height};
        SDL_UpdateTexture(Texture, &rect,
                          Staging.data() + static_cast<size_t>(drawn.y) * TargetWidth + drawn.x,
                          TargetWidth * 4);
    }
    SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
    SDL_RenderPresent(Renderer);
}

// The mark: a white square with a black rim round a black lens, as large
// as twelve screen rows, inside the picture's top-right corner.
void drawShotMark(uint32_t* pixels, int pitch, uint32_t black, uint32_t white) {
    const int size = std::max(6, Map.pictureHeight * 12 / ScreenHeight);
    const int margin = size / 3;
    const int left = Map.pictureX + Map.pictureWidth - margin - size;
    const int top = Map.pictureY + margin;
    const int rim = std::max(1, size / 8);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int fromEdge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            const int dx = 2 * x - (size - 1);
            const int dy = 2 * y - (size - 1);
            const bool lens = dx * dx + dy * dy <= (size * size) / 4;
            pixels[(top + y) * pitch + left + x] = fromEdge < rim || lens ? black : white;
        }
    }
}

bool screenHoldsPicture() {
    for (uint8_t pixel : Screen) {
        if (pixel != 0) return true;
    }
    return false;
}

// Draws what changed into the window surface (or the renderer's texture)
// and sends it. Returns false when the window has nothing to draw into
// just now.
bool present() {
    SDL_Surface* surface = nullptr;
    bool newSurface = false;
    if (Renderer != nullptr) {
        int width = 0;
        int height = 0;
        if (SDL_GetRendererOutputSize(Renderer, &width, &height) != 0) return false;
        newSurface = takeTexture(width, height);
        if (Texture == nullptr) return false;
    } else {
        surface = SDL_GetWindowSurface(Window);
        if (surface == nullptr) return false;
        newSurface = takeSurface(surface);
    }
    // While the mark shows, and once when it goes, the whole window is drawn.
    const bool markDue = shotMarkDue();
    const bool whole = newSurface || RedrawNeeded || PaletteChanged || markDue || ShotMarkDrawn;
    if (newSurface || PaletteChanged) mapPalette(UseStaging ? nullptr : surface->format);
    const ScreenRect changed = whole ? WholeScreen : changedRect(Screen, PresentedScreen);

    if (surface != nullptr && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    uint32_t* pixels = UseStaging ? Staging.data() : static_cast<uint32_t*>(surface->pixels);
    const int pitch = UseStaging ? TargetWidth : surface->pitch / 4;
    if (whole) fillBars(Map, BarColour, pixels, pitch);
    TargetRect drawn = scaleRect(Screen, PaletteColours, Map, changed, pixels, pitch);
    if (whole) drawn = TargetRect{0, 0, TargetWidth, TargetHeight};
    if (markDue) {
        const bool argb = UseStaging || surface == nullptr;
        drawShotMark(pixels, pitch, argb ? 0xFF000000u : SDL_MapRGB(surface->format, 0, 0, 0),
                     argb ? 0xFFFFFFFFu : SDL_MapRGB(surface->format, 255, 255, 255));
    }
    ShotMarkDrawn = markDue;
    if (!markDue) ShotMarkUntilNs = 0;
    if (surface == nullptr) {
        sendToTexture(drawn);
    } else if (UseStaging && drawn.width > 0 && drawn.height > 0) {
        const uint32_t* from =
            Staging.data() + static_cast<size_t>(drawn.y) * TargetWidth + drawn.x;
        uint8_t* to = static_cast<uint8_t*>(surface->pixels) + drawn.y * surface->pitch +
                      drawn.x * surface->format->BytesPerPixel;
        SDL_ConvertPixels(drawn.width, drawn.height, SDL_PIXELFORMAT_ARGB8888, from,
                          TargetWidth * 4, surface->format->format, to, surface->pitch);
    }
    if (surface != nullptr && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (surface != nullptr && drawn.width > 0 && drawn.height > 0) {
        SDL_Rect rect{drawn.x, drawn.y, drawn.width, drawn.height};
        SDL_UpdateWindowSurfaceRects(Window, &rect, 1);
    }

    if (changed.bottom > changed.top) {
        const size_t from = static_cast<size_t>(changed.top) * ScreenWidth;
        std::memcpy(PresentedScreen + from, Screen + from,
                    static_cast<size_t>(changed.bottom - changed.top) * ScreenWidth);
    }
    PaletteChanged = false;
    RedrawNeeded = false;
    ++PresentedFrames;
    sdlCountPresent(PresentedFrames, !sdlFirstPictureSeen() && screenHoldsPicture());
    return true;
}

}  // namespace

SDL_Window* sdlWindow() {
    return Window;
}

SDL_Rect pictureRect(int width, int height) {
    const TargetRect area = pictureArea(width, height, Settings.scaling);
    return SDL_Rect{area.x, area.y, area.width, area.height};
}

bool platformShowPending() {
    if (Window == nullptr) return false;
    // A mark shown is drawn every frame until it has gone.
    if (shotMarkDue() || ShotMarkDrawn) return true;
    return RedrawNeeded || PaletteChanged || std::memcmp(Screen, PresentedScreen, ScreenBytes) != 0;
}

bool sdlPresent() {
    if (Window == nullptr) return false;
    return present();
}

void sdlMarkRedraw() {
    RedrawNeeded = true;
}

void sdlToggleFullscreen() {
    if (Window == nullptr) return;
    rememberWindow();
    if (Settings.fullscreen) {
        leaveFullscreen();
    } else {
        enterFullscreen();
    }
    RedrawNeeded = true;
}

void sdlUseWindowSettings(const WindowSettings& settings) {
    Settings = settings;
    TargetSurface = nullptr;  // the scaling changes: the whole window is drawn anew
    TargetWidth = 0;
    RedrawNeeded = true;
}

WindowSettings sdlWindowSettings() {
    if (Window != nullptr) rememberWindow();
    return Settings;
}

bool sdlSaveScreenshot() {
    const std::string dir = screenshotDirectory();
    if (dir.empty()) {
        std::fputs("steine: no user directory to save the screenshot in\n", stderr);
        return false;
    }
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string path = freeScreenshotPath(dir, stamp);
    int width = 0;
    int height = 0;
    screenshotSize(Settings.screenshotScale, Map.pictureWidth, Map.pictureHeight, &width, &height);
    // Created new: a link planted under the name is never followed.
    const bool written =
        writeScreenshot(path, Screen, DisplayPalette, width, height, Settings.scaling);
    std::fprintf(stderr,
                 written ? "steine: screenshot saved as %s\n"
                         : "steine: the screenshot could not be saved as %s\n",
                 path.c_str());
    if (written) ShotMarkUntilNs = sdlNowNs() + ShotMarkNs;
    return written;
}

uint64_t sdlPresentedFrames() {
    return PresentedFrames;
}

void sdlDrawnSize(int* width, int* height) {
    *width = TargetWidth;
    *height = TargetHeight;
}

void platformSetVideoMode(int mode) {
    if (mode != VideoModeGraphics) {
        if (Window != nullptr) closeWindow();
        sdlDropEvents();
        return;
    }
    std::memset(Screen, 0, ScreenBytes);
    uint8_t standard[768];
    standardVgaPalette(standard);
    setDisplayPalette(standard, 256);
    if (Window == nullptr) openWindow();
    RedrawNeeded = true;
    // The window shows its black screen at once.
    sdlPresent();
}

uint8_t* platformScreen() {
    return Screen;
}

void platformSetPalette(const uint8_t* rgb, int count) {
    // Entry 255 is never set: it keeps the mode's black.
    if (count > 255) count = 255;
    if (count > 0) setDisplayPalette(rgb, count);
}

void platformShow() {
    sdlPresent();
}

void platformPrintText(const char* text) {
    std::string line = cp437ToUtf8(text);
    line += '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}
