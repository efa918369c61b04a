// The SDL2 backend's pieces as they call each other. Private to the backend
// (and to the real-window tests, which look at the window and the counters).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/standard_palette.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_settings.h"

// ---- video (sdl_video.cpp) -------------------------------------------------

// The open window, or nullptr outside the graphics mode.
SDL_Window* sdlWindow();

// Where the 320 x 200 picture lies in a window or drawable of the given size:
// the largest 4:3 rectangle, centred, with bars on the other sides.
SDL_Rect pictureRect(int width, int height);

// Draws the screen into the window now (platformShow). Returns true if it
// drew.
bool sdlPresent();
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
// picture (the bars, or beyond the window while a button is held) reads the
// nearest edge pixel.
void screenPixelAt(int windowX, int windowY, const WindowGeometry& window, int* x, int* y);
// The game's window as it is now (all zero without one).
WindowGeometry sdlWindowGeometry();
// The screen pixel under a point of the game's window as it is now.
void sdlScreenPoint(int windowX, int windowY, int16_t* x, int16_t* y);
// Shows or hides the system cursor as the game last asked.
void sdlApplyCursor();
// A window opened: until the first motion the pointer counts as being in
// its middle.
void sdlMouseWindowOpened();

// ---- keyboard (sdl_keyboard.cpp) -------------------------------------------

// The key codes of a key press, as the PC keyboard gave them (printable
// keys come as text instead). False for a key that gives none.
bool sdlKeyEvent(const SDL_KeyboardEvent& key, InputEvent* event);
// Converts typed text (UTF-8) to key events of code page 437 codes, passing
// each to `queue`.
void sdlTextEvents(const char* utf8, void (*queue)(const InputEvent&));

// ---- gamepad (sdl_gamepad.cpp) --------------------------------------------

// Opens the pads present (the window opened) and closes them all (it
// closed), each letting go of what it held.
void sdlOpenGamepads();
void sdlCloseGamepads(void (*queue)(const InputEvent&));
// Handles a pad event of SDL's (a button, an axis, a pad plugged in or
// out); false for any other event.
bool sdlGamepadEvent(const SDL_Event& event, void (*queue)(const InputEvent&));

// ---- touch (sdl_touch.cpp) -------------------------------------------------

// The screen pixel under a finger at (fingerX, fingerY), each 0..1 of the
// window (SDL's finger coordinates); like the pointer, a finger beyond the
// picture reads the nearest edge pixel.
void fingerScreenPixel(float fingerX, float fingerY, const WindowGeometry& window, int* x, int* y);

// The fingers on the screen, each by the small index the game sees: the
// lowest one free when it touches.
constexpr int FingerSlots = 10;
struct Fingers {
    bool used[FingerSlots] = {};
    SDL_TouchID touch[FingerSlots] = {};
    SDL_FingerID finger[FingerSlots] = {};
};
// The index of a finger that touches (`claim`: a new one takes a free
// index); -1 when it is not on the screen, or ten already are.
int fingerIndex(Fingers& fingers, SDL_TouchID touch, SDL_FingerID finger, bool claim);
void releaseFinger(Fingers& fingers, int index);

// Handles SDL's finger events; false for any other event.
bool sdlTouchEvent(const SDL_Event& event, void (*queue)(const InputEvent&));
// The window lost the touches (it lost the focus or closed): every finger
// on it is cancelled, without a click.
void sdlCancelFingers(void (*queue)(const InputEvent&));

// ---- time (sdl_time.cpp) ---------------------------------------------------

// Monotonic nanoseconds.
uint64_t sdlNowNs();

// ---- the session's end (sdl_session_end.cpp) ---------------------------------

// Makes a hang-up (SIGHUP) end the game the way closing the window does.
void sdlEndOnHangUp();
// After a hang-up: the one Quit event it makes, into `quit`; false before
// one, and after its Quit was given.
bool sdlHangUpQuit(InputEvent* quit);
// Once the display is open: a lost display ends the game with its files
// kept and status 0 (on X11; other systems end as SDL ends them).
void sdlEndWhenTheDisplayGoes();

// ---- events (sdl_events.cpp) -----------------------------------------------

// Turns every waiting SDL event into the game's events (or handles it, for
// the window's own keys and redraws).
void sdlPumpEvents();
// Sleeps until `deadlineNs` or the next SDL event, whichever comes first,
// and handles what arrived.
void sdlWaitUntil(uint64_t deadlineNs);
// Queues an event of the backend's own, stamped now.
void sdlQueueEvent(const InputEvent& event);
// Forgets the events not yet taken (the window closed), but those that let
// go of a pad's button, its stick or a finger: nothing stays held.
void sdlDropEvents();

// ---- sound (sdl_sound.cpp) ---------------------------------------------------

// Opens the audio device and reads the sound files, when sound is on; a
// machine without a device plays on silently, with one note on stderr.
void sdlStartSound();
// Closes the audio device (at exit).
void sdlStopSound();
// How often the mixer has filled the device's buffer since the start: it
// runs only while a sound plays (the device is paused otherwise).
uint64_t sdlSoundMixes();
// True while the device is open and not paused.
bool sdlSoundRunning();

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
