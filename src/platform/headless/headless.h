// Control of the headless backend, for tests and benchmarks.
//
// The headless backend runs the program in virtual time: a wait for events
// jumps the clock to its deadline or to the next event, whichever is first,
// a wait for a frame to its start, and every look for events (a deadline that
// has passed) costs 1 ms, so polling loops make progress and nothing sleeps
// for real. User actions come from a script and become timestamped events.
// An action given a time (`at`, or `after` the one before it) happens then,
// whatever the program does.
// Any other is carried out when the program is waiting for input: when it
// has looked for events `idleMs` times since the last event (time in pauses
// and waits for a frame do not count), or waits for an event with no deadline, the
// way a person looks at a screen before acting. When the script is used up
// the run ends cleanly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

struct ScriptAction {
    enum class Kind {
        Move,         // pointer to (x, y) in screen pixels
        Press,        // buttons held down (bit set), pointer unchanged
        Release,      // all buttons up
        Click,        // move to (x, y), press `buttons`, release shortly after
        Keys,         // key codes typed into the keyboard buffer
        Pad,          // gamepad button `buttons` (a PadButton) pressed, released shortly after
        PadDown,      // gamepad button `buttons` pressed and held
        PadUp,        // gamepad button `buttons` let go
        Stick,        // the left stick moved to (x, y), -32768 .. 32767
        Finger,       // finger `buttons` down at, moved to (x, y), or up (`lift`)
        Tap,          // finger 0 down at (x, y), up `holdMs` later
        Screenshot,   // save the screen as PNG through the display palette
        Call,         // run `call` (a test's own check in the middle of a run)
        CloseWindow,  // the player closes the window: runs the quit handler
        End,          // end the run here
    };
    Kind kind = Kind::End;
    int x = 0;
    int y = 0;
    int buttons = 0;
    std::vector<int> keys;
    InputKind fingerKind = InputKind::FingerDown;
    std::string path;
    std::function<void()> call;
    uint64_t atMs = NotTimed;     // virtual time of a timed action
    uint64_t afterMs = NotTimed;  // or its delay after the action before it

    static constexpr uint64_t NotTimed = UINT64_MAX;
};

// Builders for script actions.
ScriptAction moveTo(int x, int y);
ScriptAction press(int buttons);
ScriptAction release();
ScriptAction clickAt(int x, int y, int buttons = 1);
ScriptAction typeKeys(std::vector<int> keys);
ScriptAction typeText(const std::string& text);  // one key per byte; '\r' is Enter
ScriptAction pressPad(PadButton button);
ScriptAction holdPad(PadButton button);
ScriptAction releasePad(PadButton button);
ScriptAction moveStick(int x, int y);
ScriptAction fingerDown(int x, int y, int finger = 0);
ScriptAction fingerMove(int x, int y, int finger = 0);
ScriptAction fingerUp(int x, int y, int finger = 0);
ScriptAction tapAt(int x, int y);
ScriptAction screenshot(const std::string& path);
ScriptAction callback(std::function<void()> call);
ScriptAction closeWindow();
ScriptAction endRun();
// The action at virtual time `ms` (not before the actions ahead of it).
ScriptAction at(uint64_t ms, ScriptAction action);
// The action `ms` after the action before it was carried out, whatever the
// program does meanwhile: a gesture's parts at a hand's pace.
ScriptAction after(uint64_t ms, ScriptAction action);

struct HeadlessConfig {
    std::string dataDir;  // read-only game data; empty: none
    std::string userDir;  // writable user files; empty: none
    Language language = Language::German;
    bool targetFrame = true;   // frame the cell the stone in hand would be laid in
    bool quick = false;        // a click cuts the bonus panel and a rule page's build-up short
    bool plainCuts = false;    // dissolves and wipes shown as plain cuts
    bool introSkip = true;     // a click or a key skips an intro picture
    bool sound = true;         // the sounds play
    int volume = 60;           // how loud, 0..LargestSoundVolume
    bool colourMarks = false;  // every stone carries a mark of its colour
    bool takeBack = false;     // the in-game menu offers to take a stone back
    bool solverHelp = false;   // the solver's help is offered
    // Whether the run plays as in a window, with the window's options
    // (scaling, full screen, screenshot scale) on the options screen.
    bool windowOptions = false;
    PictureScaling scaling = PictureScaling::Sharp;
    bool fullscreen = false;
    int screenshotScale = 1;
    bool audioDevice = true;  // false: a machine without one (silent, one note)
    int stoneSet = 1;         // the stone set and board remembered from a run before
    int board = 1;
    bool filesKept = true;  // false: a browser's storage switched off, as the page would say
    // As in a browser whose other tab plays the game: the game waits for the
    // player to take it over. `lastWritesElsewhere` runs as it is taken
    // over (what the other tab wrote last, into the user directory).
    bool playsElsewhere = false;
    std::function<void()> lastWritesElsewhere;
    std::vector<ScriptAction> script;
    uint64_t idleMs = 40;            // looks for events before each action
    uint64_t holdMs = 10;            // how long a click's press is held
    uint64_t timeLimitMs = 3600000;  // a run longer than this fails
    uint32_t clockSeconds = 1000000000;
    // A display of its own that changes only when the game shows the screen,
    // for tests of when it does; without it the display is the screen itself
    // and a show never is pending.
    bool showsFrames = false;
};

enum class RunEnd {
    ProgramExited,  // the program called platformExit
    ScriptDone,     // the script was used up (or reached End)
    TimedOut,       // virtual time passed timeLimitMs
    Returned,       // the program function returned by itself
};

// Thrown out of a platform call when a headless run ends for a reason other
// than platformExit; runHeadless catches it.
struct HeadlessStop {
    RunEnd end;
};

// Resets the backend (screen, palette, pointer, events, clock),
// then runs `program` under the script until one of the ends above.
RunEnd runHeadless(const HeadlessConfig& config, const std::function<void()>& program);

// Prepares the backend like runHeadless but runs nothing: for tests that call
// kit operations directly. Actions are then taken from the script at looks.
void startHeadless(const HeadlessConfig& config);

// What the run left behind.
uint64_t headlessVirtualMs();
const uint8_t* headlessDisplayPalette();  // 256 x 3 six-bit components
int headlessVideoMode();
bool headlessPointerVisible();
std::string headlessTextOutput();  // what text mode printed, as UTF-8
int headlessRetraceWaits();        // waits for a frame (platformWaitUntil) since the run began
// The times the screen was shown (with `showsFrames`).
const std::vector<uint64_t>& headlessShows();
int headlessPendingActions();  // script actions not yet carried out

// Every set of options the program handed to platformChangeOptions during
// the run, in order: what a settings file would have been written with.
const std::vector<PlayerOptions>& headlessOptionWrites();

// A sound the game asked for and the backend played: which, and when
// (virtual time).
struct PlayedSound {
    Sound sound;
    uint64_t timeMs;
};
// The sounds played since the run began, in order. Nothing is played while
// sound is off (and then nothing is recorded) or without an audio device.
// Only the first HeadlessSoundRecords of a run are kept.
const std::vector<PlayedSound>& headlessSoundsPlayed();
constexpr size_t HeadlessSoundRecords = 4096;

// Runs `hook` at the start of every wait for events with a deadline ahead,
// with its length: lets a test look at a screen that a pause keeps up for a
// fixed time (nullptr: none).
void headlessOnDelay(std::function<void(uint32_t milliseconds)> hook);

// Writes the screen as a 320 x 200 PNG through the display palette.
bool headlessSaveScreenshot(const std::string& path);
