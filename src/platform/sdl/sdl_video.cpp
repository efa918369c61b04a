// The display for the SDL backend: a resizable window that shows the
// 320 x 200 screen through the display palette, in the 4:3 shape of a VGA
// monitor, presented at most once per 70 Hz frame and only when something
// changed. Also the retrace wait, screenshots and the text screen's line.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/common/cp437.h"
#include "platform/common/files.h"
#include "platform/common/png_writer.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int PreferredWidth = 960;
constexpr int PreferredHeight = 720;
constexpr uint64_t NoFrame = UINT64_MAX;

// The directories are decided once, before the game touches its first file.
// (The file services' paths are constant-initialised strings, so the order
// of static initialisation between files does not matter.)
const bool DirectoriesChosen = (chooseFileDirectories(), true);

uint8_t Screen[ScreenBytes];
uint8_t PresentedScreen[ScreenBytes];
uint8_t DisplayPalette[768];   // 6-bit components, as the game set them
uint32_t PaletteColours[256];  // the same, widened to ARGB8888
bool PaletteChanged = false;
bool RedrawNeeded = false;
uint64_t LastPresentedFrame = NoFrame;
uint64_t PresentedFrames = 0;

SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
SDL_Texture* ScreenTexture = nullptr;  // 320 x 200, streaming, scaled to nearest pixels

uint32_t widen(uint8_t r, uint8_t g, uint8_t b) {
    auto channel = [](uint8_t v) -> uint32_t { return (v > 63 ? 63u : v) * 255u / 63u; };
    return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

void setDisplayPalette(const uint8_t* rgb, int count) {
    for (int i = 0; i < count; ++i) {
        const uint8_t* entry = rgb + 3 * i;
        if (std::memcmp(DisplayPalette + 3 * i, entry, 3) != 0) PaletteChanged = true;
        std::memcpy(DisplayPalette + 3 * i, entry, 3);
        PaletteColours[i] = widen(entry[0], entry[1], entry[2]);
    }
}

void initialWindowSize(int* width, int* height) {
    *width = PreferredWidth;
    *height = PreferredHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // Leave room for the window's frame and title bar.
    int roomWidth = usable.w - 32;
    int roomHeight = usable.h - 64;
    if (roomWidth >= PreferredWidth && roomHeight >= PreferredHeight) return;
    int unit = std::min(roomWidth / 4, roomHeight / 3);
    if (unit < 80) unit = 80;
    *width = unit * 4;
    *height = unit * 3;
}

void closeWindow() {
    if (ScreenTexture != nullptr) SDL_DestroyTexture(ScreenTexture);
    if (Renderer != nullptr) SDL_DestroyRenderer(Renderer);
    if (Window != nullptr) SDL_DestroyWindow(Window);
    ScreenTexture = nullptr;
    Renderer = nullptr;
    Window = nullptr;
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

void openWindow() {
    static bool ExitHookInstalled = false;
    if (!ExitHookInstalled) {
        std::atexit(atProgramExit);
        ExitHookInstalled = true;
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) cannotOpen("video");
    int width = 0;
    int height = 0;
    initialWindowSize(&width, &height);
    Window = SDL_CreateWindow("Steine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_RESIZABLE);
    if (Window == nullptr) cannotOpen("window");
    SDL_SetWindowMinimumSize(Window, ScreenWidth, ScreenHeight * 6 / 5);
    Renderer = SDL_CreateRenderer(Window, -1, 0);
    if (Renderer == nullptr) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    if (Renderer == nullptr) cannotOpen("renderer");
    ScreenTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
    if (ScreenTexture == nullptr) cannotOpen("texture");
    SDL_SetTextureScaleMode(ScreenTexture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(ScreenTexture, SDL_BLENDMODE_NONE);
    sdlMouseWindowOpened();
    SDL_StartTextInput();
}

void uploadScreen() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(ScreenTexture, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < ScreenHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        const uint8_t* source = Screen + y * ScreenWidth;
        for (int x = 0; x < ScreenWidth; ++x) row[x] = PaletteColours[source[x]];
    }
    SDL_UnlockTexture(ScreenTexture);
}

void present() {
    uploadScreen();
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(Renderer, &outputWidth, &outputHeight);
    SDL_Rect target = pictureRect(outputWidth, outputHeight);
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, ScreenTexture, nullptr, &target);
    SDL_RenderPresent(Renderer);
    std::memcpy(PresentedScreen, Screen, ScreenBytes);
    PaletteChanged = false;
    RedrawNeeded = false;
    ++PresentedFrames;
}

bool fileExistsAt(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

SDL_Window* sdlWindow() {
    return Window;
}

SDL_Rect pictureRect(int width, int height) {
    SDL_Rect rect{0, 0, width, height};
    if (int64_t{width} * 3 > int64_t{height} * 4) {
        rect.w = static_cast<int>(int64_t{height} * 4 / 3);
        rect.x = (width - rect.w) / 2;
    } else {
        rect.h = static_cast<int>(int64_t{width} * 3 / 4);
        rect.y = (height - rect.h) / 2;
    }
    return rect;
}

bool sdlPresentPending() {
    if (Window == nullptr) return false;
    return RedrawNeeded || PaletteChanged || std::memcmp(Screen, PresentedScreen, ScreenBytes) != 0;
}

bool sdlPresentIfDue() {
    if (Window == nullptr) return false;
    uint64_t frame = sdlFrameIndex(sdlNowNs());
    if (frame == LastPresentedFrame || !sdlPresentPending()) return false;
    present();
    LastPresentedFrame = frame;
    return true;
}

void sdlMarkRedraw() {
    RedrawNeeded = true;
}

void sdlToggleFullscreen() {
    if (Window == nullptr) return;
    bool fullscreen = (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(Window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RedrawNeeded = true;
}

bool sdlSaveScreenshot() {
    const std::string& dir = userDirectory();
    if (dir.empty()) return false;
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = dir + "/steine-" + stamp;
    std::string path = base + ".png";
    for (int n = 2; fileExistsAt(path) && n < 100; ++n)
        path = base + "-" + std::to_string(n) + ".png";
    return writePng(path, Screen, ScreenWidth, ScreenHeight, DisplayPalette);
}

uint64_t sdlPresentedFrames() {
    return PresentedFrames;
}

void platformSetVideoMode(int mode) {
    if (mode != VideoModeGraphics) {
        if (Window != nullptr) closeWindow();
        sdlClearKeys();
        return;
    }
    std::memset(Screen, 0, ScreenBytes);
    uint8_t standard[768];
    standardVgaPalette(standard);
    setDisplayPalette(standard, 256);
    if (Window == nullptr) openWindow();
    RedrawNeeded = true;
    LastPresentedFrame = NoFrame;
    sdlPresentIfDue();
}

uint8_t* platformScreen() {
    (void)DirectoriesChosen;
    return Screen;
}

void platformSetPalette(const uint8_t* rgb, int count) {
    // Entry 255 is never set: it keeps the mode's black.
    if (count > 255) count = 255;
    if (count > 0) setDisplayPalette(rgb, count);
}

void platformWaitRetrace() {
    // What the game drew shows in the current frame if that is still free;
    // presenting then overlaps the wait instead of delaying the return.
    const uint64_t frameStart = sdlNextFrameStartNs(sdlNowNs());
    sdlPumpEvents();
    sdlPresentIfDue();
    while (sdlNowNs() < frameStart) sdlWaitUntil(frameStart);
    sdlPumpEvents();
    sdlPresentIfDue();
}

void platformPrintText(const char* text) {
    std::string line = cp437ToUtf8(text);
    line += '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}
