// Platform services: the only way the game reaches the machine.
//
// Three backends implement this header, one linked into each executable:
// the SDL2 backend (a real window) for the `steine` executable, the
// headless backend (virtual time, scripted input) for tests, tools and
// benchmarks, and the web backend (a page in a browser) for the browser
// build. Nothing above this layer touches SDL, the clock, the browser or the
// file system.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- display ---------------------------------------------------------------

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;
constexpr int ScreenBytes = ScreenWidth * ScreenHeight;

constexpr int VideoModeGraphics = 0x13;  // 320 x 200, 256 colours
constexpr int VideoModeText = 3;         // 80 x 25 text screen

// Switches the display. Mode 0x13 opens the 320 x 200 display with the
// screen all colour 0 and the mode's standard palette; mode 3 closes it.
void platformSetVideoMode(int mode);

// The visible screen: 64000 bytes, pixel (x, y) at y * 320 + x. What is
// written here becomes visible at the next platformShow (the game shows
// the screen in its waits).
uint8_t* platformScreen();

// Sets display palette entries 0 .. count-1 from `rgb` (count triples of
// 6-bit components). Entry 255 is never set by the game and shows black.
void platformSetPalette(const uint8_t* rgb, int count);

// True when a show would change what the player sees: the screen or the
// palette changed since the last show, or the window must be drawn anew.
// When the game shows it (at most once a frame) is input's rule
// (input/frame_pacer.h); the backend only answers and shows.
bool platformShowPending();

// Shows the screen through the palette now.
void platformShow();

// Returns at `deadlineMs` (platformNowMs time) without taking events: input
// that arrives meanwhile waits for platformNextEvent, with the time it
// arrived. The backend may hand control to its host while it waits.
void platformWaitUntil(uint64_t deadlineMs);

// The display's frame clock, the one the game's waits count by: frame k
// starts at k / 70 s, on a clock of `perSecond` units a second (1000 for
// milliseconds), rounded up, so that the frame of the start of frame k is k.
constexpr uint64_t DisplayFramesPerSecond = 70;
constexpr uint64_t displayFrameAt(uint64_t time, uint64_t perSecond) {
    return time * DisplayFramesPerSecond / perSecond;
}
constexpr uint64_t displayFrameStart(uint64_t frame, uint64_t perSecond) {
    return (frame * perSecond + DisplayFramesPerSecond - 1) / DisplayFramesPerSecond;
}
constexpr uint64_t nextDisplayFrameStart(uint64_t time, uint64_t perSecond) {
    return displayFrameStart(displayFrameAt(time, perSecond) + 1, perSecond);
}

// Shows or hides the system pointer over the picture.
void platformShowPointer(bool visible);

// Text mode: prints one line at column 1, row 1 of the text screen. The
// text is code page 437; the backend shows it converted to UTF-8.
void platformPrintText(const char* text);

// ---- input events and time -------------------------------------------------
//
// The backend only reports what the player did, in order and with the time
// it happened; what the game listens to, and what it drops, is decided
// above this layer, and so is every rule of time: when the screen is shown,
// a held pad button's repeats, the stick's marks, a long press.

enum class InputKind : uint8_t {
    PointerMoved,     // x, y
    ButtonDown,       // button at x, y
    ButtonUp,         // button at x, y
    Key,              // a key that gives a key code: `character`, or 0 and `scanCode`
    Quit,             // the player closed the window or pressed Ctrl+C
    WindowChanged,    // the window was resized, exposed or switched to full screen
    PadPressed,       // `padButton` of gamepad `pad` went down
    FingerDown,       // `finger` touched the screen at x, y
    FingerMoved,      // `finger` moved to x, y
    FingerUp,         // `finger` left the screen at x, y
    FingerCancelled,  // `finger` is no longer followed (the system took the touch): no click
    PadReleased,      // `padButton` of gamepad `pad` went up
    StickMoved,       // the left stick of gamepad `pad` at x, y (-32768 .. 32767, y down)
};

// The gamepad buttons the game answers to, by their place on the pad.
enum class PadButton : uint8_t {
    Up,
    Down,
    Left,
    Right,
    A,              // the lower face button: lay, choose
    B,              // the right face button: cancel
    Start,          // the in-game menu
    LeftShoulder,   // a big step back (the level dialog: five down)
    RightShoulder,  // a big step on (five up)
    Y,              // the upper face button: take the last stone back
};

struct InputEvent {
    InputKind kind = InputKind::WindowChanged;
    uint64_t timeMs = 0;  // platformNowMs() when it happened
    int16_t x = 0;        // screen pixels 0..319, clamped at the edges (StickMoved: its axes)
    int16_t y = 0;        // screen pixels 0..199
    int16_t button = 0;   // 1 left, 2 right, 4 middle (a script may press several at once)
    // Ordinary keys give their character code (code page 437), Backspace 8,
    // Tab 9, Enter 13, Ctrl+Z 26, Escape 27; extended keys give character 0 and their
    // scan code (Delete 83, the arrows 72/80/75/77, Home 71, End 79, Page Up
    // 73, Page Down 81, Shift+Tab 15, the Menu key 93).
    int16_t character = 0;
    int16_t scanCode = 0;
    PadButton padButton = PadButton::A;
    int16_t finger = 0;  // which finger, while several touch the screen at once
    int16_t pad = 0;     // which gamepad, while several are plugged in
};

// A deadline that never passes: wait until something happens.
constexpr uint64_t NoDeadline = UINT64_MAX;

// Takes the next event into `event` and returns true; waits for one until
// `deadlineMs` (platformNowMs time) and returns false if none came by then.
// A deadline that has passed only looks. The backend shows nothing while it
// waits (the game shows between its waits) but may hand control to its
// host.
bool platformNextEvent(InputEvent& event, uint64_t deadlineMs);

// Milliseconds on a monotonic clock (virtual in the headless backend).
uint64_t platformNowMs();

// Calendar time in seconds, for seeding the pseudo-random numbers.
uint32_t platformClockSeconds();

// ---- language --------------------------------------------------------------

// The languages the game speaks; German, its first, is the default.
enum class Language : uint8_t { German, English };

// Each language once, in the order of Language: every list of languages
// (the command line, the settings, the file search, the texts, the
// generator, the tests) reads this one.
struct LanguageFacts {
    Language language;
    const char* code;    // on the command line and in the settings file
    const char* folder;  // the data directory's folder of its pictures ("": the directory itself)
    const char* name;    // for people reading test names and messages
};
constexpr LanguageFacts Languages[] = {
    {Language::German, "de", "", "German"},
    {Language::English, "en", "en", "English"},
};
constexpr const LanguageFacts& languageFacts(Language language) {
    return Languages[static_cast<size_t>(language)];
}

// The language the player chose for this run.
Language platformLanguage();

// ---- aids to play ------------------------------------------------------------

// True when the player wants the cell the stone in hand would be laid in
// framed during play (the default).
bool platformTargetFrameShown();

// True when the player wants a click to cut the bonus panel's pause and a
// rule page's build-up short (quick mode; off by default, the game's own
// pacing).
bool platformQuickWaits();

// True when the player wants the screens' dissolves and wipes shown as plain
// cuts (off by default: the transitions as the game always made them).
bool platformPlainCuts();

// True when a click or a key skips an intro picture (the default).
bool platformIntroSkippable();

// Whether the game's sounds play (on by default), and how loud, 0..100.
bool platformSoundOn();
int platformSoundVolume();

// True when every stone carries a small mark of its colour (off by default).
bool platformColourMarks();

// True when the player may take the last laid stone back into the hand in a
// one-player game (Backspace, Ctrl+Z, the pad's Y, the in-game menu); off by
// default. A game with a stone taken back is not entered in any table.
bool platformTakeBackOffered();

// True when the hint action also asks the solver which of the stone's cells
// still leave a clearing of the level, and on a second press for one such
// move; off by default. A game that asked is not entered in any table.
bool platformSolverHelp();

// ---- the player's options ------------------------------------------------------
//
// Everything the player may change while the game runs, in one piece: the
// options screen reads it, changes it and hands it back.

// How the picture fills a window larger than it.
enum class PictureScaling : uint8_t { Sharp, Nearest, Integer };
constexpr int PictureScalingCount = 3;

// The screenshot scale that saves at the window's size.
constexpr int ScreenshotAtWindowSize = 0;
constexpr int LargestScreenshotScale = 16;
constexpr int LargestSoundVolume = 100;

struct PlayerOptions {
    Language language = Language::German;
    bool quick = false;
    bool plainCuts = false;
    bool targetFrame = true;
    bool introSkippable = true;
    bool soundOn = true;
    int soundVolume = 60;
    bool colourMarks = false;
    bool takeBack = false;
    bool solverHelp = false;
    // True where the game runs in a window of its own (the desktop): only
    // then do the three options below mean anything.
    bool windowOptions = false;
    PictureScaling scaling = PictureScaling::Sharp;
    bool fullScreen = false;
    int screenshotScale = 1;  // 1..LargestScreenshotScale, or ScreenshotAtWindowSize

    bool operator==(const PlayerOptions&) const = default;
};

// The options as they hold now.
PlayerOptions platformOptions();

// Makes `options` hold from now on (the language from the next picture
// read; `windowOptions` is the backend's and is not changed) and keeps them
// for the next start at once, the way the command line's choices are kept.
// False when they could not be kept (platformLastWriteProblem says why);
// they hold for this run all the same.
bool platformChangeOptions(const PlayerOptions& options);

// ---- sound -------------------------------------------------------------------
//
// Short effects, each a small mono sound file of the game data. A sound is
// only asked for: the backend starts it and returns at once, mixing it over
// whatever still plays; the game never waits for one. Without an audio
// device, or with sound switched off, nothing is heard and nothing changes.

enum class Sound : uint8_t {
    LaidLow,     // a stone laid for 2 or 5 points
    LaidMiddle,  // for 8 to 52 points
    LaidHigh,    // for 90 to 150 points
    LaidTop,     // for 850 points
    Refused,     // a stone the board does not take
    Bonus,       // the bonus panel: the multiplier rose
    Superscore,  // a stone laid for twice the score
    Blocked,     // the stone in hand fits nowhere: the level ends
    Cleared,     // the pouch is empty: the level is cleared
    MenuChoice,  // a menu item chosen
};

// Each sound once, in the order of Sound, with its file in the data.
struct SoundFacts {
    Sound sound;
    const char* file;
    const char* name;  // for people reading test names and messages
};
constexpr SoundFacts Sounds[] = {
    {Sound::LaidLow, "LAY1.WAV", "laid low"},
    {Sound::LaidMiddle, "LAY2.WAV", "laid middle"},
    {Sound::LaidHigh, "LAY3.WAV", "laid high"},
    {Sound::LaidTop, "LAY4.WAV", "laid top"},
    {Sound::Refused, "REFUSE.WAV", "refused"},
    {Sound::Bonus, "BONUS.WAV", "bonus"},
    {Sound::Superscore, "SUPER.WAV", "superscore"},
    {Sound::Blocked, "BLOCKED.WAV", "blocked"},
    {Sound::Cleared, "CLEARED.WAV", "cleared"},
    {Sound::MenuChoice, "CHOICE.WAV", "menu choice"},
};
constexpr const SoundFacts& soundFacts(Sound sound) {
    return Sounds[static_cast<size_t>(sound)];
}

// Starts the sound (when sound is on) and returns at once.
void platformPlaySound(Sound sound);

// Switches sound on or off for the rest of the run (the key M); the
// settings keep the choice where the backend keeps settings.
void platformSetSoundOn(bool on);

// The stone set (1..4) and the board (1..3) the player chose last, kept
// between runs where the backend keeps settings; 1 and 1 at first.
int platformChosenStoneSet();
int platformChosenBoard();
// The player chose them now: kept for the next run.
void platformKeepChoices(int stoneSet, int board);

// ---- files -----------------------------------------------------------------
//
// The game uses plain fixed names ("STO12.LEV"). Reads and existence tests
// look in the user directory first, then in the read-only data directory;
// writes go to the user directory only. A name holding a path separator or
// ".." names no file. In English, the data directory's folder "en" (the
// pictures with English lettering) is searched before the data directory
// itself, so that a picture without text is found in the German set.

bool platformFileExists(const char* name);

// Copies up to `capacity` bytes of the file, starting at byte `offset`, into
// `dest`. Returns the length of the whole file, or -1 when it cannot be
// opened. Bytes past the end of the file are not written.
long platformReadFile(const char* name, size_t offset, void* dest, size_t capacity);

// Replaces the file with `size` bytes atomically: afterwards the file holds
// either its old content or the new one, never a mix. Returns false when the
// write failed, with errno telling why; the old file is then unchanged.
[[nodiscard]] bool platformWriteFile(const char* name, const void* data, size_t size);

// Why the last write that failed (platformWriteFile, platformKeepSettings)
// could not be made: what the player is told.
enum class WriteProblem : uint8_t {
    Nothing,      // no write has failed
    DiskFull,     // no room left on the disk, or the quota is used up
    NotAllowed,   // no permission, or a read-only file or file system
    TooLarge,     // the file-size limit of the process
    NoDirectory,  // there is no user directory to write into
    Other,
};
WriteProblem platformLastWriteProblem();

// The length of the data directory's own copy of `name` (with `ownLanguage`,
// of the copy in the chosen language's folder), -1 when there is none or it
// cannot be opened for reading. The
// player's copies are not looked at: for checking the game's data.
long platformDataFileLength(const char* name, bool ownLanguage);

// A file of the user directory that the game refused as damaged: moves it
// aside as NAME.damaged (NAME.damaged.2 and on when that name is taken),
// where it is kept but never read or written again, and says so once on
// stderr. Reads of NAME then find the data directory's copy, if there is
// one. Where it cannot be moved (a read-only user directory) it stays, but
// reads pass over it for the rest of the run, until NAME is written anew.
// False when the user directory holds no file of that name (a damaged copy
// in the data directory stays where it is).
bool platformSetAsideDamaged(const char* name);

// ---- two copies on one user directory ----------------------------------------
//
// Two copies of the game may run on one user directory (a second window, a
// second login on the same home). Each read, change and write of a
// player's file runs between these two calls, which hold an advisory lock
// on the user directory, so that the other copy waits instead of writing
// over it; nested calls hold it once. A lock of a copy that crashed is
// released with it.
void platformBeginFileUpdate();
void platformEndFileUpdate();

// True when another copy of the game is running on this user directory (at
// start, for the notice that both copies' results are kept).
bool platformAnotherCopyRuns();

// False when what the game writes will not outlast this run: a browser
// whose storage is switched off or refused the page. The desktop's files
// are kept.
bool platformPlayerFilesKept();

// In the browser one tab of the page plays at a time: true when another tab
// plays now, so that this one must not touch the player's files until the
// player takes the game over here. False on the desktop, where two copies
// share the files under the lock above.
bool platformPlaysElsewhere();

// Takes the game over from the tab that plays it, which then stops for good
// (its files stay), and reads the player's files afresh, as that tab left
// them. Nothing to do where no other tab plays.
void platformTakeOverPlay();

// ---- notes and settings ------------------------------------------------------

// A line for the player running the game from a terminal (stderr), about
// something that went wrong: a damaged file, a write that failed.
void platformReportProblem(const char* text);

// Writes the backend's own settings (the window, the language) now, if they
// changed since they were read or last written. False when they could not
// be kept (platformLastWriteProblem says why).
bool platformKeepSettings();

// ---- program end -----------------------------------------------------------

// Thrown by platformExit and caught by the program's main routine (or by
// the headless runner), so that the program ends by unwinding.
struct ProgramExit {};

[[noreturn]] void platformExit();
