// Gamepads for the SDL backend, through SDL's game controller layer (which
// knows where each pad's buttons are): the pads present when the window
// opens and those plugged in later, their d-pad, face, Start and shoulder
// buttons going down and up, and the left stick's axes as they move. What
// a held direction or a pushed stick presses is the input layer's to say.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    int16_t stickX = 0;
    int16_t stickY = 0;
};

// Adding or erasing a pad can move the others, so a pointer from padOf() is good only within the
// handling of one event.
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

InputEvent padEvent(InputKind kind, const Pad& pad) {
    InputEvent event;
    event.kind = kind;
    event.pad = static_cast<int16_t>(pad.id);
    return event;
}

void queueButton(InputKind kind, const Pad& pad, PadButton button,
                 void (*queue)(const InputEvent&)) {
    InputEvent event = padEvent(kind, pad);
    event.padButton = button;
    queue(event);
}

void queueStick(const Pad& pad, void (*queue)(const InputEvent&)) {
    InputEvent event = padEvent(InputKind::StickMoved, pad);
    event.x = pad.stickX;
    event.y = pad.stickY;
    queue(event);
}

Pad* padOf(SDL_JoystickID id) {
    for (Pad& pad : Pads) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

void openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The device index shifts as pads come and go, while the instance id stays with the pad and is
    // what its later events carry.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || padOf(id) != nullptr) return;  // SDL also announces the pads present at start
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    Pad pad;
    pad.controller = controller;
    pad.id = id;
    Pads.push_back(pad);
}

// A pad pulled out lets go of all it held: its directions and its stick.
void closePad(SDL_JoystickID id, void (*queue)(const InputEvent&)) {
    auto gone =
        std::find_if(Pads.begin(), Pads.end(), [id](const Pad& pad) { return pad.id == id; });
    if (gone == Pads.end()) return;
    for (PadButton direction :
         {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right}) {
        queueButton(InputKind::PadReleased, *gone, direction, queue);
    }
    gone->stickX = 0;
    gone->stickY = 0;
    queueStick(*gone, queue);
    SDL_GameControllerClose(gone->controller);
    Pads.erase(gone);
}

}  // namespace

void sdlOpenGamepads() {
    if (SubsystemOpen) return;
    // Without the subsystem (no joystick support here) the game simply has
    // no pads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    // Set only after success, so a failed start leaves nothing to close and a later call tries
    // again.
    SubsystemOpen = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
}

void sdlCloseGamepads(void (*queue)(const InputEvent&)) {
    if (!SubsystemOpen) return;
    while (!Pads.empty()) closePad(Pads.back().id, queue);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SubsystemOpen = false;
}

bool sdlGamepadEvent(const SDL_Event& event, void (*queue)(const InputEvent&)) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openPad(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(event.cdevice.which, queue);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = padOf(event.cbutton.which);
            PadButton button;
            if (pad == nullptr || !padButton(event.cbutton.button, &button)) return true;
            queueButton(event.type == SDL_CONTROLLERBUTTONUP ? InputKind::PadReleased
                                                             : InputKind::PadPressed,
                        *pad, button, queue);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = padOf(event.caxis.which);
            if (pad == nullptr) return true;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                pad->stickX = event.caxis.value;
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                pad->stickY = event.caxis.value;
            } else {
                return true;
            }
            queueStick(*pad, queue);
            return true;
        }
        default:
            return false;
    }
}
