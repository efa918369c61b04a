// The browser backend's pieces as they call each other, and the calls into
// the page (web/steine_library.js) that do what C++ cannot: draw on the
// canvas, take the page's input events, wait by handing control back to
// the browser, keep the player's files in the browser's store.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---- the page (web/steine_library.js) ---------------------------------------

extern "C" {
// Draws rows top .. bottom-1 of the 320 x 200 screen through the palette
// (256 triples of 6-bit components) on the page's canvas; the rest of the
// canvas keeps what it shows.
void steine_page_draw(const uint8_t* screen, const uint8_t* palette, int top, int bottom);
// Moves up to `capacity` of the page's waiting input events into `events`,
// PageEventFields numbers each, and returns how many.
int steine_page_take_events(int32_t* events, int capacity);
// Gives control back to the browser until the page has new input or
// `milliseconds` have passed (a negative count: until new input).
void steine_page_wait(double milliseconds);
// Plays `count` 16-bit samples at `rate` a second at `volume` 0..100 (sound
// `id` each time: the page keeps what it made of them), once the player's
// first click or key has let the page make sound.
void steine_page_play_sound(int id, const int16_t* samples, int count, int rate, int volume);
// Plays sound `id` from the site's file sounds/`file` at `volume`: fetched
// and decoded at its first play, which it then follows.
void steine_page_play_sound_file(int id, const char* file, int volume);
// Shows or hides the system pointer over the canvas.
void steine_page_show_pointer(int visible);
// Shows the text screen (text != 0) in place of the canvas, or the canvas.
void steine_page_text_mode(int text);
// Adds a line (UTF-8) to the text screen.
void steine_page_print(const char* utf8);
// Mounts the browser's store at `dir` and reads the player's files from it;
// 0 when the browser refused the store (storage switched off), 1 when read.
int steine_page_mount_user_files(const char* dir);
// Stores the one file `path` of the mount at `dir` in the browser's store as
// it is now, or removes it there (`removed` 1), and waits for the store: 1
// when stored, 0 when the store is full, -1 when the write failed otherwise
// (its transaction aborted). Nothing else in the store is touched.
int steine_page_store_file(const char* dir, const char* path, int removed);
// 1 when another tab of the page plays the game now (it holds the page's
// play lock), 0 when this one does or the browser has no such locks.
int steine_page_plays_elsewhere();
// Takes the play lock from the tab that holds it, which then stops drawing
// and writing for good, and reads the player's files afresh from the
// store; returns once they are read.
void steine_page_take_over_play();
// Copies the browser's language tag ("de-AT") into `out`, at most
// `capacity` bytes with the terminating zero.
void steine_page_language(char* out, int capacity);
// Waits until the player asks for another game.
void steine_page_wait_for_play_again();
// 1 when the browser asks for reduced motion (prefers-reduced-motion), else 0.
int steine_page_reduced_motion();
}

// One input event of the page: its kind (PageEvent), the time it happened
// (platformNowMs), the screen pixel, the button bit (a pad's index for a
// pad's events), and the code: the key's, the finger's index or the pad
// button's.
constexpr int PageEventFields = 6;
enum PageEvent : int32_t {
    PagePointerMoved = 0,
    PageButtonDown = 1,
    PageButtonUp = 2,
    PageCharacter = 3,    // a typed character: its Unicode code point
    PageKeyCode = 4,      // a key with a control code: Backspace 8, Tab 9, Enter 13, Escape 27
    PageExtendedKey = 5,  // a key without a character: its scan code
    PageResized = 6,
    // A finger (code: its index, the lowest free when it touched) at the
    // screen pixel; cancelled, it clicks nothing.
    PageFingerDown = 7,
    PageFingerMoved = 8,
    PageFingerUp = 9,
    PageFingerCancelled = 10,
    PagePadPressed = 11,   // code: the PadButton's number; button: the pad's index
    PagePadReleased = 12,  // code: the PadButton's number; button: the pad's index
    PageStickMoved = 13,   // x, y: the left stick's axes, -32768 .. 32767; button: the pad's index
};

// The page follows at most this many fingers at once.
constexpr int PageFingers = 10;

// ---- events (web_events.cpp) ------------------------------------------------

// Turns one event of the page into the game's event; false for one that
// gives none (a character without a code page 437 code, a finger or a pad
// button out of range).
bool pageEventToInput(const int32_t* fields, InputEvent* event);

// Runs `hook` whenever the game has taken all input and the page is about
// to wait: the program keeps what must survive a closed tab there.
void webOnIdle(void (*hook)());

// ---- language (web_language.cpp) --------------------------------------------

// The game's language for a browser language tag: German for German
// ("de", "de-CH") and for none, English for any other.
Language languageOfTag(const char* tag);

// ---- start (web_start.cpp) ---------------------------------------------------

// The game's data is preloaded read-only at /data; the player's files live
// in /user, kept in the browser's store.
constexpr const char* WebDataDir = "/data";
constexpr const char* WebUserDir = "/user";

// Mounts the player's files, hands both directories to the file services
// and takes the language of the browser and the player's options.
void startWebBackend();

// ---- options (web_options.cpp) -------------------------------------------------

// Reads the player's options from the browser's store: the browser's
// language unless the player chose one, plain cuts by default when the
// browser asks for reduced motion.
void loadWebOptions(Language browserLanguage, bool reducedMotion);
