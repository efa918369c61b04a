// What the real-window tests share: a shown window with its own user
// directory, readings of the pointer as the game makes them, and SDL events
// pushed as if the player had made them.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "input/events.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "support/temp_dir.h"

// One reading of the mouse, as the game makes them.
using Reading = MouseReading;

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Polls the pointer for up to a second until `wanted` holds.
inline bool readUntil(const std::function<bool(const Reading&)>& wanted, Reading* last = nullptr) {
    auto start = std::chrono::steady_clock::now();
    Reading reading;
    do {
        reading = readMouse();
        if (wanted(reading)) break;
    } while (secondsSince(start) < 1.0);
    if (last != nullptr) *last = reading;
    return wanted(reading);
}

// The window point in the middle of screen pixel (x, y).
inline void windowPointOf(int x, int y, int* wx, int* wy) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    SDL_Rect picture = pictureRect(width, height);
    *wx = picture.x + (2 * x + 1) * picture.w / (2 * ScreenWidth);
    *wy = picture.y + (2 * y + 1) * picture.h / (2 * ScreenHeight);
}

// A press (down) or release of the left button over screen pixel (x, y),
// pushed into SDL's queue. Safe from any thread.
inline void pushButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(sdlWindow());
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    windowPointOf(x, y, &event.button.x, &event.button.y);
    SDL_PushEvent(&event);
}

inline void pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(sdlWindow());
    windowPointOf(x, y, &event.motion.x, &event.motion.y);
    SDL_PushEvent(&event);
}

// A whole click at screen pixel (x, y): the pointer there, press, release.
inline void pushClick(int x, int y) {
    pushMotion(x, y);
    pushButton(true, x, y);
    pushButton(false, x, y);
}

inline void pushKeyDown(SDL_Keycode code, uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(sdlWindow());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

inline void pushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(sdlWindow());
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

// The window open in the graphics mode, with a fresh user directory as both
// file directories.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no X display";
        setFileDirectories(dir.path, dir.path);
        setQuitHandler(nullptr);
        // The window as on a first start (a test before may have left
        // another size or mode to be remembered).
        sdlUseWindowSettings(WindowSettings{});
        platformSetVideoMode(VideoModeGraphics);
        ASSERT_NE(sdlWindow(), nullptr);
        resetMouse();
        // Let the window appear.
        pauseFor(100);
    }

    void TearDown() override { platformSetVideoMode(VideoModeText); }

    TempDir dir;
};
