// Gamepads for the SDL backend, through SDL's game controller layer (which
// knows where each pad's buttons are): the pads present when the window
// opens and those plugged in later, their d-pad, face, Start and shoulder
// buttons as the game's pad presses, and the left stick as a d-pad. A
// direction held down presses again and again, paced by the backend's waits.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr uint64_t NsPerMs = 1000000;

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    HeldDirection dpad;
    Stick stick;
};

std::vector<Pad> Pads;
bool SubsystemOpen = false;

bool padButton(uint8_t sdlButton, PadButton* button) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            *button = PadButton::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            *button = PadButton::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            *button = PadButton::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            *button = PadButton::Right;
            return true;
        case SDL_CONTROLLER_BUTTON_A:
            *button = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            *button = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            *button = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            *button = PadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            *button = PadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            *button = PadButton::Y;
            return true;
        default:
            return false;
    }
}

bool isDirection(PadButton button) {
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
           button == PadButton::Right;
}

void queuePress(PadButton button, void (*queue)(const InputEvent&)) {
    InputEvent press;
    press.kind = InputKind::PadPressed;
    press.padButton = button;
    queue(press);
}

Pad* padOf(SDL_JoystickID id) {
    for (Pad& pad : Pads) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

void openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || padOf(id) != nullptr) return;  // SDL also announces the pads present at start
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    Pad pad;
    pad.controller = controller;
    pad.id = id;
    Pads.push_back(pad);
}

void closePad(SDL_JoystickID id) {
    auto gone =
        std::find_if(Pads.begin(), Pads.end(), [id](const Pad& pad) { return pad.id == id; });
    if (gone == Pads.end()) return;
    SDL_GameControllerClose(gone->controller);
    Pads.erase(gone);
}

}  // namespace

void holdDirection(HeldDirection& held, PadButton direction, uint64_t nowMs) {
    held.held = true;
    held.direction = direction;
    held.repeatMs = nowMs + PadRepeatFirstMs;
}

void releaseDirection(HeldDirection& held, PadButton direction) {
    if (held.direction == direction) held.held = false;
}

bool repeatDue(HeldDirection& held, uint64_t nowMs, PadButton* press) {
    if (!held.held || nowMs < held.repeatMs) return false;
    *press = held.direction;
    // Counted from now: a wait that overslept does not make up for the
    // presses it missed with a burst of them.
    held.repeatMs = nowMs + PadRepeatMs;
    return true;
}

bool stickMoved(Stick& stick, int x, int y, uint64_t nowMs, PadButton* press) {
    stick.x = x;
    stick.y = y;
    if (stick.held.held) {
        // Still pushed while the axis of its direction stays past the
        // lower mark: a stick that wobbles at the upper one presses once.
        int along = 0;
        switch (stick.held.direction) {
            case PadButton::Left:
                along = -x;
                break;
            case PadButton::Right:
                along = x;
                break;
            case PadButton::Up:
                along = -y;
                break;
            default:
                along = y;
                break;
        }
        if (along >= StickReleased) return false;
        stick.held.held = false;
    }
    const int across = std::abs(x);
    const int down = std::abs(y);
    if (std::max(across, down) < StickPushed) return false;
    PadButton direction = PadButton::Up;
    if (across >= down) {
        direction = x > 0 ? PadButton::Right : PadButton::Left;
    } else {
        direction = y > 0 ? PadButton::Down : PadButton::Up;
    }
    holdDirection(stick.held, direction, nowMs);
    *press = direction;
    return true;
}

void sdlOpenGamepads() {
    if (SubsystemOpen) return;
    // Without the subsystem (no joystick support here) the game simply has
    // no pads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    SubsystemOpen = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
}

void sdlCloseGamepads() {
    if (!SubsystemOpen) return;
    for (Pad& pad : Pads) SDL_GameControllerClose(pad.controller);
    Pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SubsystemOpen = false;
}

bool sdlGamepadEvent(const SDL_Event& event, void (*queue)(const InputEvent&)) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openPad(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = padOf(event.cbutton.which);
            PadButton button;
            if (pad == nullptr || !padButton(event.cbutton.button, &button)) return true;
            if (event.type == SDL_CONTROLLERBUTTONUP) {
                if (isDirection(button)) releaseDirection(pad->dpad, button);
                return true;
            }
            queuePress(button, queue);
            if (isDirection(button)) holdDirection(pad->dpad, button, platformNowMs());
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = padOf(event.caxis.which);
            if (pad == nullptr) return true;
            int x = pad->stick.x;
            int y = pad->stick.y;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                x = event.caxis.value;
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                y = event.caxis.value;
            } else {
                return true;
            }
            PadButton press;
            if (stickMoved(pad->stick, x, y, platformNowMs(), &press)) queuePress(press, queue);
            return true;
        }
        default:
            return false;
    }
}

uint64_t sdlPadRepeats(uint64_t nowNs, void (*queue)(const InputEvent&)) {
    const uint64_t nowMs = nowNs / NsPerMs;
    uint64_t nextMs = UINT64_MAX;
    for (Pad& pad : Pads) {
        for (HeldDirection* held : {&pad.dpad, &pad.stick.held}) {
            PadButton press;
            if (repeatDue(*held, nowMs, &press)) queuePress(press, queue);
            if (held->held) nextMs = std::min(nextMs, held->repeatMs);
        }
    }
    return nextMs == UINT64_MAX ? UINT64_MAX : nextMs * NsPerMs;
}
