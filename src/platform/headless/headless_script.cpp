// Running a program under a script of user actions, in virtual time.
#include <utility>

#include "platform/common/files.h"
#include "platform/common/play_aids.h"
#include "platform/common/png_writer.h"
#include "platform/headless/headless_state.h"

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

ScriptAction typeText(const std::string& text) {
    std::vector<int> keys;
    for (unsigned char c : text) keys.push_back(c == '\n' ? 13 : c);
    return typeKeys(std::move(keys));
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

ScriptAction endRun() {
    return ScriptAction{};
}

namespace {

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

void carryOut(const ScriptAction& action) {
    switch (action.kind) {
        case ScriptAction::Kind::Move:
            Machine.PointerX = clampInt(action.x, 0, ScreenWidth - 1);
            Machine.PointerY = clampInt(action.y, 0, ScreenHeight - 1);
            break;
        case ScriptAction::Kind::Press:
            Machine.Buttons = action.buttons;
            break;
        case ScriptAction::Kind::Release:
            Machine.Buttons = 0;
            break;
        case ScriptAction::Kind::Click:
            Machine.PointerX = clampInt(action.x, 0, ScreenWidth - 1);
            Machine.PointerY = clampInt(action.y, 0, ScreenHeight - 1);
            // The press follows at the next poll, so that a program that
            // reads the position and then the buttons sees the new position
            // with the press, as with a real hand on a real mouse.
            Machine.PressPending = action.buttons;
            break;
        case ScriptAction::Kind::Keys:
            for (int k : action.keys) Machine.Keys.push_back(k);
            break;
        case ScriptAction::Kind::Screenshot:
            headlessSaveScreenshot(action.path);
            break;
        case ScriptAction::Kind::Call:
            if (action.call) action.call();
            break;
        case ScriptAction::Kind::CloseWindow:
            if (!Machine.Quitting) {
                Machine.Quitting = true;
                if (Machine.QuitHandler != nullptr) Machine.QuitHandler();
                platformExit();
            }
            break;
        case ScriptAction::Kind::End:
            throw HeadlessStop{RunEnd::ScriptDone};
    }
}

}  // namespace

void advanceVirtualTime(uint64_t milliseconds) {
    Machine.VirtualMs += milliseconds;
    if (Machine.VirtualMs > Machine.Config.timeLimitMs) throw HeadlessStop{RunEnd::TimedOut};
}

void pollInput() {
    advanceVirtualTime(1);
    ++Machine.IdlePollMs;
    if (Machine.PressPending != 0) {
        Machine.Buttons = Machine.PressPending;
        Machine.PressPending = 0;
        Machine.ReleasePending = true;
        Machine.ReleaseAtMs = Machine.VirtualMs + Machine.Config.holdMs;
        Machine.IdlePollMs = 0;
        return;
    }
    if (Machine.ReleasePending) {
        if (Machine.VirtualMs >= Machine.ReleaseAtMs) {
            Machine.ReleasePending = false;
            Machine.Buttons = 0;
            Machine.IdlePollMs = 0;
        }
        return;
    }
    if (Machine.IdlePollMs < Machine.Config.idleMs) return;
    if (Machine.NextAction >= Machine.Config.script.size()) throw HeadlessStop{RunEnd::ScriptDone};
    // Copy first: a callback may start a new script.
    ScriptAction action = Machine.Config.script[Machine.NextAction++];
    Machine.IdlePollMs = 0;
    carryOut(action);
}

void startHeadless(const HeadlessConfig& config) {
    Machine.~HeadlessMachine();
    new (&Machine) HeadlessMachine();
    Machine.Config = config;
    setFileDirectories(config.dataDir, config.userDir);
    setFileLanguage(config.language);
    setTargetFrameShown(config.targetFrame);
}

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
    return Machine.PointerCounter >= 0;
}
std::string headlessTextOutput() {
    return Machine.TextOutput;
}
int headlessRetraceWaits() {
    return Machine.RetraceWaits;
}
int headlessPendingActions() {
    return static_cast<int>(Machine.Config.script.size() - Machine.NextAction);
}

bool headlessSaveScreenshot(const std::string& path) {
    return writePng(path, Machine.Screen, ScreenWidth, ScreenHeight, Machine.Palette);
}
