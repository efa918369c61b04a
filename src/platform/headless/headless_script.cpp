// Running a program under a script of user actions, in virtual time.
#include <algorithm>
#include <utility>

#include "platform/files/files.h"
#include "platform/headless/headless_state.h"
#include "platform/png/png_writer.h"
#include "platform/settings/play_aids.h"

// Plays a script of user actions to a program as timestamped input events, on a virtual clock that
// looks and waits move forward. startHeadless rebuilds the one global Machine, which holds the
// script, the event queue, the pointer state and the clock. After that platformNextEvent drives
// everything: it carries out the actions that are due, their events enter a queue sorted by time,
// and the program receives them from its front. A used-up script or the time limit ends the run by
// throwing HeadlessStop through the platform call, which runHeadless turns into its answer.
HeadlessMachine Machine;

ScriptAction moveTo(int x, int y) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Move;
    a.x = x;
    a.y = y;
    return a;
}

ScriptAction press(int buttons) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Press;
    a.buttons = buttons;
    return a;
}

ScriptAction release() {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Release;
    return a;
}

ScriptAction clickAt(int x, int y, int buttons) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Click;
    a.x = x;
    a.y = y;
    a.buttons = buttons;
    return a;
}

ScriptAction typeKeys(std::vector<int> keys) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Keys;
    a.keys = std::move(keys);
    return a;
}

// Goes byte by byte, so a letter of two bytes in UTF-8 becomes two keys. The unsigned char keeps
// codes above 127 positive: byte 0xE4 is key 228, not -28. A newline is typed as Enter (13).
ScriptAction typeText(const std::string& text) {
    std::vector<int> keys;
    for (unsigned char c : text) keys.push_back(c == '\n' ? 13 : c);
    return typeKeys(std::move(keys));
}

ScriptAction pressPad(PadButton button) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Pad;
    a.buttons = static_cast<int>(button);
    return a;
}

ScriptAction holdPad(PadButton button) {
    ScriptAction a = pressPad(button);
    a.kind = ScriptAction::Kind::PadDown;
    return a;
}

ScriptAction releasePad(PadButton button) {
    ScriptAction a = pressPad(button);
    a.kind = ScriptAction::Kind::PadUp;
    return a;
}

ScriptAction moveStick(int x, int y) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Stick;
    a.x = x;
    a.y = y;
    return a;
}

// The finger's number travels in `buttons`, the field that pad actions use for their button.
static ScriptAction fingerAction(InputKind kind, int x, int y, int finger) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Finger;
    a.fingerKind = kind;
    a.x = x;
    a.y = y;
    a.buttons = finger;
    return a;
}

ScriptAction fingerDown(int x, int y, int finger) {
    return fingerAction(InputKind::FingerDown, x, y, finger);
}

ScriptAction fingerMove(int x, int y, int finger) {
    return fingerAction(InputKind::FingerMoved, x, y, finger);
}

ScriptAction fingerUp(int x, int y, int finger) {
    return fingerAction(InputKind::FingerUp, x, y, finger);
}

ScriptAction tapAt(int x, int y) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Tap;
    a.x = x;
    a.y = y;
    return a;
}

ScriptAction screenshot(const std::string& path) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Screenshot;
    a.path = path;
    return a;
}

ScriptAction callback(std::function<void()> call) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Call;
    a.call = std::move(call);
    return a;
}

ScriptAction closeWindow() {
    ScriptAction a;
    a.kind = ScriptAction::Kind::CloseWindow;
    return a;
}

// A default ScriptAction is already of kind End.
ScriptAction endRun() {
    return ScriptAction{};
}

ScriptAction at(uint64_t ms, ScriptAction action) {
    action.atMs = ms;
    return action;
}

// takeNextAction turns the delay into an atMs when it takes the action before this one, replacing
// any time given by at(). The first action of a script has none before it, so there the delay is
// not applied and the action counts as untimed.
ScriptAction after(uint64_t ms, ScriptAction action) {
    action.afterMs = ms;
    return action;
}

namespace {

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Queues an event at `timeMs`, after the queued events of the same time or
// earlier.
void queueEvent(InputEvent event, uint64_t timeMs) {
    event.timeMs = timeMs;
    // Searching from the back keeps events of equal time in the order they were queued: with 201
    // and 211 waiting, one for 205 lands between them and another for 211 behind the first.
    // platformNextEvent looks at the front alone and relies on this order.
    auto place = Machine.Events.end();
    while (place != Machine.Events.begin() && (place - 1)->timeMs > timeMs) --place;
    Machine.Events.insert(place, event);
}

// The position is the one Machine holds when the event is queued, not when it is delivered, so
// movePointer has to store the new position before it calls this.
InputEvent pointerEvent(InputKind kind, int button = 0) {
    InputEvent event;
    event.kind = kind;
    event.x = static_cast<int16_t>(Machine.PointerX);
    event.y = static_cast<int16_t>(Machine.PointerY);
    event.button = static_cast<int16_t>(button);
    return event;
}

// From the buttons held to `buttons` at `timeMs`: the buttons let go in one
// event, then those pressed in another, each at the same moment.
void setButtons(int buttons, uint64_t timeMs) {
    // With button set 1 held and 2 wanted, `up` is 1 and `down` is 2, so both events are queued;
    // an unchanged set queues none. Machine.Buttons changes here at once, ahead of delivery, which
    // lets a click work out its release from its own press.
    const int up = Machine.Buttons & ~buttons;
    const int down = buttons & ~Machine.Buttons;
    if (up != 0) queueEvent(pointerEvent(InputKind::ButtonUp, up), timeMs);
    if (down != 0) queueEvent(pointerEvent(InputKind::ButtonDown, down), timeMs);
    Machine.Buttons = buttons;
}

void movePointer(int x, int y, uint64_t timeMs) {
    // Positions off the screen are pulled to its edge: on the 320 wide screen an x of 400 becomes
    // 319.
    Machine.PointerX = clampInt(x, 0, ScreenWidth - 1);
    Machine.PointerY = clampInt(y, 0, ScreenHeight - 1);
    queueEvent(pointerEvent(InputKind::PointerMoved), timeMs);
}

// All events get the same time and rely on queueEvent to keep their order. The codes 0, 72 make
// one event with scan code 72; a 0 at the very end makes an event with character 0 and no scan
// code set.
void typeCodes(const std::vector<int>& codes, uint64_t timeMs) {
    for (size_t i = 0; i < codes.size(); ++i) {
        InputEvent event;
        event.kind = InputKind::Key;
        event.character = static_cast<int16_t>(codes[i]);
        // An extended key: 0, then its scan code.
        if (codes[i] == 0 && i + 1 < codes.size())
            event.scanCode = static_cast<int16_t>(codes[++i]);
        queueEvent(event, timeMs);
    }
}

InputEvent fingerEvent(InputKind kind, int x, int y, int finger) {
    InputEvent event;
    event.kind = kind;
    event.x = static_cast<int16_t>(clampInt(x, 0, ScreenWidth - 1));
    event.y = static_cast<int16_t>(clampInt(y, 0, ScreenHeight - 1));
    event.finger = static_cast<int16_t>(finger);
    return event;
}

InputEvent padEvent(InputKind kind, int button) {
    InputEvent event;
    event.kind = kind;
    event.padButton = static_cast<PadButton>(button);
    return event;
}

// The action's events, from `timeMs` on.
void carryOut(const ScriptAction& action, uint64_t timeMs) {
    switch (action.kind) {
        case ScriptAction::Kind::Move:
            movePointer(action.x, action.y, timeMs);
            break;
        case ScriptAction::Kind::Press:
            setButtons(action.buttons, timeMs);
            break;
        case ScriptAction::Kind::Release:
            setButtons(0, timeMs);
            break;
        case ScriptAction::Kind::Click:
            movePointer(action.x, action.y, timeMs);
            // The press follows a millisecond later, so that a program that
            // reads the position and then the buttons sees the new position
            // with the press, as with a real hand on a real mouse.
            setButtons(action.buttons, timeMs + 1);
            // With holdMs at 10, a click taken at 200 moves at 200, presses at 201 and releases at
            // 211. All of it is queued now, and the waiting release holds back the next untimed
            // action, which needs an empty queue.
            setButtons(0, timeMs + 1 + Machine.Config.holdMs);
            break;
        case ScriptAction::Kind::Keys:
            typeCodes(action.keys, timeMs);
            break;
        case ScriptAction::Kind::Pad:
            queueEvent(padEvent(InputKind::PadPressed, action.buttons), timeMs);
            queueEvent(padEvent(InputKind::PadReleased, action.buttons),
                       timeMs + Machine.Config.holdMs);
            break;
        case ScriptAction::Kind::PadDown:
            queueEvent(padEvent(InputKind::PadPressed, action.buttons), timeMs);
            break;
        case ScriptAction::Kind::PadUp:
            queueEvent(padEvent(InputKind::PadReleased, action.buttons), timeMs);
            break;
        case ScriptAction::Kind::Stick: {
            InputEvent event;
            event.kind = InputKind::StickMoved;
            event.x = static_cast<int16_t>(clampInt(action.x, -32768, 32767));
            event.y = static_cast<int16_t>(clampInt(action.y, -32768, 32767));
            queueEvent(event, timeMs);
            break;
        }
        case ScriptAction::Kind::Finger:
            queueEvent(fingerEvent(action.fingerKind, action.x, action.y, action.buttons), timeMs);
            break;
        case ScriptAction::Kind::Tap:
            queueEvent(fingerEvent(InputKind::FingerDown, action.x, action.y, 0), timeMs);
            queueEvent(fingerEvent(InputKind::FingerUp, action.x, action.y, 0),
                       timeMs + Machine.Config.holdMs);
            break;
        case ScriptAction::Kind::Screenshot:
            // Saved at once rather than queued, so the picture shows what the program has drawn by
            // the time the action is taken.
            headlessSaveScreenshot(action.path);
            break;
        case ScriptAction::Kind::Call:
            // Runs inside the program's own platform call. It may start a new run and so replace
            // Machine, which is why nothing of the old script may be used after it.
            if (action.call) action.call();
            break;
        case ScriptAction::Kind::CloseWindow: {
            InputEvent event;
            event.kind = InputKind::Quit;
            queueEvent(event, timeMs);
            break;
        }
        case ScriptAction::Kind::End:
            throw HeadlessStop{RunEnd::ScriptDone};
    }
}

bool scriptUsedUp() {
    return Machine.NextAction >= Machine.Config.script.size();
}

const ScriptAction& nextAction() {
    return Machine.Config.script[Machine.NextAction];
}

// Takes the next action and carries it out at `timeMs`.
void takeNextAction(uint64_t timeMs) {
    // Copy first: a callback may start a new script.
    ScriptAction action = Machine.Config.script[Machine.NextAction];
    // Moved on before carryOut, so that a callback finds its own action already counted as done,
    // and a script it starts keeps its own position.
    ++Machine.NextAction;
    Machine.IdleLooks = 0;
    // The action that follows after a delay is timed from this one.
    if (!scriptUsedUp() && nextAction().afterMs != ScriptAction::NotTimed) {
        // Counted from the action's own time: one set for 100 but taken when the clock shows 130
        // puts a follower with a delay of 10 at 110, so a gesture keeps its pace. It must happen
        // before carryOut, which may replace the script.
        Machine.Config.script[Machine.NextAction].atMs = timeMs + nextAction().afterMs;
    }
    carryOut(action, timeMs);
}

// When the next action is timed, its time; else NotTimed.
uint64_t nextTimedActionMs() {
    if (scriptUsedUp()) return ScriptAction::NotTimed;
    return nextAction().atMs;
}

// An untimed action is next, and nothing the script did is still to come.
bool untimedActionWaits() {
    // Events still queued for later, such as a release, count as unfinished business.
    return Machine.Events.empty() && !scriptUsedUp() && nextAction().atMs == ScriptAction::NotTimed;
}

void advanceTo(uint64_t ms) {
    if (ms > Machine.VirtualMs) advanceVirtualTime(ms - Machine.VirtualMs);
}

}  // namespace

void advanceVirtualTime(uint64_t milliseconds) {
    Machine.VirtualMs += milliseconds;
    // The clock may reach the limit exactly; only passing it ends the run. This also stops a
    // program that polls forever while its script waits for a distant time.
    if (Machine.VirtualMs > Machine.Config.timeLimitMs) throw HeadlessStop{RunEnd::TimedOut};
}

void carryOutTimedActions() {
    // An untimed action has the largest possible time and so stops the loop. Events are stamped
    // with the time the action was set for, even when the clock has already passed it.
    while (!scriptUsedUp() && nextAction().atMs <= Machine.VirtualMs)
        takeNextAction(nextAction().atMs);
}

// Answers true with the next due event, or false once the deadline has passed with none due. A
// deadline already behind the clock makes the call a look, one ahead makes it a wait, and
// NoDeadline waits for input alone. Each turn of the loop first carries out timed actions, so that
// their events can be delivered in the same call.
bool platformNextEvent(InputEvent& event, uint64_t deadlineMs) {
    if (deadlineMs > Machine.VirtualMs && deadlineMs != NoDeadline && Machine.DelayHook) {
        auto hook = Machine.DelayHook;  // the hook may replace itself
        hook(static_cast<uint32_t>(deadlineMs - Machine.VirtualMs));
    }
    for (;;) {
        carryOutTimedActions();
        if (!Machine.Events.empty() && Machine.Events.front().timeMs <= Machine.VirtualMs) {
            event = Machine.Events.front();
            Machine.Events.pop_front();
            Machine.IdleLooks = 0;
            return true;
        }
        // LookPaid carries over between calls. A look pays its millisecond, goes round once more
        // and may deliver several events over several calls; the call that then finds none clears
        // the mark and answers false without paying again.
        if (deadlineMs <= Machine.VirtualMs) {
            // The look that found the events just taken ends here.
            if (Machine.LookPaid) {
                Machine.LookPaid = false;
                return false;
            }
            // A look: it costs a millisecond, and a program that has looked
            // long enough is shown the next action.
            Machine.LookPaid = true;
            advanceVirtualTime(1);
            ++Machine.IdleLooks;
            // With idleMs at 40, the fortieth look in a row without an event or action brings the
            // next untimed action. A timed one is left to its time, and a used-up script ends the
            // run only here, after its last events were taken.
            if (Machine.IdleLooks >= Machine.Config.idleMs && Machine.Events.empty()) {
                if (scriptUsedUp()) throw HeadlessStop{RunEnd::ScriptDone};
                if (untimedActionWaits()) takeNextAction(Machine.VirtualMs);
            }
            // Goes round again so that an event the action has just queued for this moment is
            // delivered by this same look.
            continue;
        }
        // A wait ends any look before it, so the next look pays afresh.
        Machine.LookPaid = false;
        // A wait: to the next event or timed action, else to the deadline.
        uint64_t until = deadlineMs;
        if (!Machine.Events.empty()) until = std::min(until, Machine.Events.front().timeMs);
        until = std::min(until, nextTimedActionMs());
        if (until == NoDeadline) {
            // Waiting for input alone: the next action comes once the
            // program has been idle as long as at its looks.
            if (scriptUsedUp()) throw HeadlessStop{RunEnd::ScriptDone};
            if (Machine.IdleLooks < Machine.Config.idleMs) {
                // Looks already made count towards the idle time: after 15 of 40 the clock moves
                // on by 25.
                advanceVirtualTime(Machine.Config.idleMs - Machine.IdleLooks);
            }
            takeNextAction(Machine.VirtualMs);
            continue;
        }
        advanceTo(until);
        if (until == deadlineMs && Machine.VirtualMs >= deadlineMs) {
            // An action timed exactly at the deadline still counts: if it queues an event for that
            // moment, the loop goes round and delivers it instead of answering false.
            carryOutTimedActions();
            if (Machine.Events.empty() || Machine.Events.front().timeMs > Machine.VirtualMs)
                return false;
        }
    }
}

// Reading the clock does not move it, so a loop that only compares times, without looking or
// waiting, makes no progress.
uint64_t platformNowMs() {
    return Machine.VirtualMs;
}

void startHeadless(const HeadlessConfig& config) {
    // Destroying and rebuilding in place drops all that the last run left in Machine, the delay
    // hook included. `config` must therefore not refer to Machine.Config, which is gone before it
    // is copied.
    Machine.~HeadlessMachine();
    new (&Machine) HeadlessMachine();
    Machine.Config = config;
    setFileDirectories(config.dataDir, config.userDir);
    setFileLanguage(config.language);
    PlayerOptions options;
    options.quick = config.quick;
    options.plainCuts = config.plainCuts;
    options.targetFrame = config.targetFrame;
    options.introSkippable = config.introSkip;
    options.soundOn = config.sound;
    options.soundVolume = config.volume;
    options.colourMarks = config.colourMarks;
    options.takeBack = config.takeBack;
    options.solverHelp = config.solverHelp;
    options.windowOptions = config.windowOptions;
    options.scaling = config.scaling;
    options.fullScreen = config.fullscreen;
    options.screenshotScale = config.screenshotScale;
    usePlayAidOptions(options);
    Machine.WindowOptions = options;
    // With the room reserved, adding records up to this number never moves the vector's storage.
    Machine.SoundsPlayed.reserve(HeadlessSoundRecords);
    setChosenStoneSetAndBoard(config.stoneSet, config.board);
}

// Joins two stores: the play aids keep most options, while the four that concern the window come
// from Machine.
PlayerOptions platformOptions() {
    PlayerOptions options = playAidOptions();
    options.windowOptions = Machine.WindowOptions.windowOptions;
    options.scaling = Machine.WindowOptions.scaling;
    options.fullScreen = Machine.WindowOptions.fullScreen;
    options.screenshotScale = Machine.WindowOptions.screenshotScale;
    return options;
}

void platformKeepChoices(int stoneSet, int board) {
    setChosenStoneSetAndBoard(stoneSet, board);
}

bool platformChangeOptions(const PlayerOptions& options) {
    setFileLanguage(options.language);
    usePlayAidOptions(options);
    // In a run without window options the values from the start stay, whatever the program passes.
    if (Machine.WindowOptions.windowOptions) {
        Machine.WindowOptions.scaling = options.scaling;
        Machine.WindowOptions.fullScreen = options.fullScreen;
        Machine.WindowOptions.screenshotScale = options.screenshotScale;
    }
    // Records the options as they stand after the change, not as passed, so window values that
    // were not taken over do not show up.
    Machine.OptionWrites.push_back(platformOptions());
    return true;
}

const std::vector<PlayerOptions>& headlessOptionWrites() {
    return Machine.OptionWrites;
}

// Only the two ways of ending a run are caught; any other exception, such as one from a test's
// callback, reaches the caller. The program must let both pass through its own handlers, or the
// run goes on.
RunEnd runHeadless(const HeadlessConfig& config, const std::function<void()>& program) {
    startHeadless(config);
    try {
        program();
        return RunEnd::Returned;
    } catch (const ProgramExit&) {
        return RunEnd::ProgramExited;
    } catch (const HeadlessStop& stop) {
        return stop.end;
    }
}

uint64_t headlessVirtualMs() {
    return Machine.VirtualMs;
}
const uint8_t* headlessDisplayPalette() {
    return Machine.Palette;
}
int headlessVideoMode() {
    return Machine.VideoMode;
}
bool headlessPointerVisible() {
    return Machine.PointerShown;
}
std::string headlessTextOutput() {
    return Machine.TextOutput;
}
int headlessRetraceWaits() {
    return Machine.RetraceWaits;
}
// Refers into Machine, so the next start replaces the contents; copy them to compare two runs.
const std::vector<uint64_t>& headlessShows() {
    return Machine.Shows;
}
int headlessPendingActions() {
    // An action counts as carried out from the moment it is taken, so a callback does not count
    // itself.
    return static_cast<int>(Machine.Config.script.size() - Machine.NextAction);
}

bool headlessSaveScreenshot(const std::string& path) {
    // Takes the screen the program draws on, not the copy made by platformShow, so changes not yet
    // shown are in the picture too.
    return writePng(path, Machine.Screen, ScreenWidth, ScreenHeight, Machine.Palette);
}
