// The SDL2 backend's pieces as they call each other. Private to the backend
// (and to the real-window tests, which look at the window and the counters).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/sdl_settings.h"

// ---- video (sdl_video.cpp) -------------------------------------------------

// The open window, or nullptr outside the graphics mode.
SDL_Window* sdlWindow();

// Where the 320 x 200 picture lies in a window or drawable of the given size:
// the largest 4:3 rectangle, centred, with bars on the other sides.
SDL_Rect pictureRect(int width, int height);

// True when the screen bytes or the palette changed since the last present,
// or the window needs to be drawn again (exposed, resized).
bool sdlPresentPending();
// Presents when something is pending and the current frame has not been
// presented yet. Returns true if it presented.
bool sdlPresentIfDue();
// The window must be drawn again at the next present.
void sdlMarkRedraw();
void sdlToggleFullscreen();
// The window to open: mode, size and scaling. Takes effect at the next
// opening of the window, and the scaling at once.
void sdlUseWindowSettings(const WindowSettings& settings);
// The window as it is (or was when it closed), to be remembered.
WindowSettings sdlWindowSettings();
// Saves the screen through the display palette as a PNG file in the
// screenshot directory (sdl_screenshots.h), at the chosen scale. Returns false when nothing was
// written.
bool sdlSaveScreenshot();
// Presents since the program started.
uint64_t sdlPresentedFrames();
// The size in pixels that the last present drew: the window's pixels, more
// than its coordinates on a scaled desktop.
void sdlDrawnSize(int* width, int* height);

// The mode's standard palette (256 entries of 6-bit components, entry 255
// black), as the display shows it right after the switch to graphics.
void standardVgaPalette(uint8_t rgb[768]);

// ---- window icon (sdl_window_icon.cpp) ---------------------------------------

// Gives the window the desktop icon's picture.
void sdlSetWindowIcon(SDL_Window* window);

// ---- window manager (sdl_window_manager.cpp) --------------------------------

// False when nobody on the display would act on a request for full-screen
// (a bare X server).
bool sdlWindowManagerRuns(SDL_Window* window);

// ---- mouse (sdl_mouse.cpp) -------------------------------------------------

// A window's size in its coordinates (those of the pointer) and in pixels
// (those of the drawing; more of them on a scaled desktop), and where the
// picture lies in its pixels.
struct WindowGeometry {
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_Rect picture{};
};

// The screen pixel under the middle of a window point; a point outside the
// picture reads the nearest edge pixel.
void screenPixelAt(int windowX, int windowY, const WindowGeometry& window, int* x, int* y);

void sdlMouseMoved(int windowX, int windowY);
// `bit` is the game's button bit (1 left, 2 right, 4 middle).
void sdlMouseButton(int bit, bool down, int windowX, int windowY);
// True while button states wait to be reported by readings.
bool sdlButtonStatesQueued();
// Drops the queued button states: the next reading reports the buttons held.
void sdlDropButtonStates();
// Shows or hides the system cursor following the driver's counter.
void sdlApplyCursor();
void sdlMouseWindowOpened();

// ---- keyboard (sdl_keyboard.cpp) -------------------------------------------

// Converts a key press to key codes; true if it queued any.
bool sdlKeyPressed(const SDL_KeyboardEvent& key);
// Converts typed text (UTF-8) to code page 437 key codes; true if it queued any.
bool sdlTextTyped(const char* utf8);
void sdlClearKeys();
bool sdlKeyQueued();

// ---- listening (sdl_listening.cpp) ----------------------------------------

// A reading of the mouse or of the keyboard begins. Reading one device ends
// listening to the other: what the other queued is dropped.
void sdlReadingMouse();
void sdlReadingKeys();
// A delay of the game begins. One short delay right after a reading belongs
// to the polling; any other ends listening, dropping what was queued.
void sdlPauseBegins(uint32_t milliseconds);
// A retrace wait (or the like) begins: nothing is being read.
void sdlNotListening();
// Whether button changes and keys that arrive now reach the queues.
bool sdlListeningToMouse();
bool sdlListeningToKeys();

// ---- time (sdl_time.cpp) ---------------------------------------------------

// Monotonic nanoseconds.
uint64_t sdlNowNs();
// The display's frame clock: frame k starts at sdlFrameStartNs(k), 70 a second.
uint64_t sdlFrameIndex(uint64_t ns);
uint64_t sdlFrameStartNs(uint64_t frame);
uint64_t sdlNextFrameStartNs(uint64_t ns);

// ---- events (sdl_events.cpp) -----------------------------------------------

// Handles every waiting event. Returns true if any of them was input
// (pointer, buttons, keys).
bool sdlPumpEvents();
// Sleeps until `deadlineNs` or the next event, whichever comes first, and
// handles what arrived.
void sdlWaitUntil(uint64_t deadlineNs);
// One input poll: handles events and presents when due. New input holds
// presenting back until the game has read it and drawn from it (two polls).
// When it finds nothing new and `maySleep`, it sleeps: until the next frame
// if something waits to be shown, else until the next event (at most a
// tenth of a second).
void sdlPoll(bool maySleep = true);

// ---- program end (sdl_exit.cpp) --------------------------------------------

// The player closed the window or pressed Ctrl+C: runs the quit handler once.
void sdlQuitRequested();

// ---- presenting statistics (sdl_frame_stats.cpp) ---------------------------

// Called after every present with the count so far; `picture` tells whether
// the screen shown holds anything but colour 0. Keeps the file that
// STEINE_FRAME_STATS names (if set) up to date.
void sdlCountPresent(uint64_t presents, bool picture);
// True once no present needs to be looked at for `picture` any more.
bool sdlFirstPictureSeen();
// Writes the statistics once more (at exit).
void sdlWriteFrameStats();

// ---- directories (sdl_directories.cpp) -------------------------------------

// The directories searched for the game data, in order: `given` (the
// command line's), the executable's "data" and "../share/steine", the
// installed data directory, then "steine" in each of $XDG_DATA_DIRS.
std::vector<std::string> dataSearchPath(const std::string& given, const std::string& installed);
// The first of them that holds the palette and the font; empty if none.
std::string findGameData(const std::vector<std::string>& searchPath);
// Hands the data directory and the user directory ($XDG_DATA_HOME/steine,
// created if need be) to the file services.
void chooseFileDirectories(const std::string& dataDir);
