// A gamepad and fingers in a real window, as SDL reports them: a pad
// plugged in while the game runs is heard, its stick presses once per push
// and again while held, and a pad pulled out is forgotten; fingers arrive
// as fingers at the screen pixel under them, and the mouse events SDL
// could make of them count for nothing. The pad is one of SDL's virtual
// joysticks, which go through the same controller layer as a real one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "input/mouse.h"
#include "input/pad_repeat.h"
#include "window/real_window.h"

namespace {

// The backend's events for the next `milliseconds`, window changes left
// out, with the pad's reports made the presses the game hears of them (a
// held direction's repeats among them).
std::vector<InputEvent> eventsDuring(uint64_t milliseconds) {
    std::vector<InputEvent> events;
    const uint64_t until = platformNowMs() + milliseconds;
    for (;;) {
        InputEvent event;
        PadButton press;
        uint64_t dueMs = 0;
        if (platformNextEvent(event, std::min(until, padRepeatDueMs()))) {
            if (event.kind == InputKind::WindowChanged) continue;
            const bool fromPad = event.kind == InputKind::PadPressed ||
                                 event.kind == InputKind::PadReleased ||
                                 event.kind == InputKind::StickMoved;
            if (!fromPad) {
                events.push_back(event);
                continue;
            }
            if (!padEventPresses(event, &press)) continue;
        } else if (!takePadRepeat(platformNowMs(), &press, &dueMs)) {
            if (platformNowMs() >= until) return events;
            continue;
        }
        InputEvent pressed;
        pressed.kind = InputKind::PadPressed;
        pressed.padButton = press;
        events.push_back(pressed);
    }
}

std::vector<PadButton> padPresses(const std::vector<InputEvent>& events) {
    std::vector<PadButton> presses;
    for (const InputEvent& event : events) {
        if (event.kind == InputKind::PadPressed) presses.push_back(event.padButton);
    }
    return presses;
}

// A virtual gamepad whose button and axis numbers are SDL's controller
// buttons and axes.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        desc.axis_mask = (1U << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1U << desc.nbuttons) - 1;
        desc.name = "test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0) joystick_ = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }

    // The pad presses the backend reports while the button goes down and
    // up again (SDL reads a virtual pad at its updates: some in between).
    std::vector<PadButton> press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
        std::vector<PadButton> presses = padPresses(eventsDuring(30));
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
        const std::vector<PadButton> after = padPresses(eventsDuring(60));
        presses.insert(presses.end(), after.begin(), after.end());
        return presses;
    }
    // The same for the axis moved to `value`, and the next `milliseconds`.
    std::vector<PadButton> move(SDL_GameControllerAxis axis, int value, uint64_t milliseconds) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
        return padPresses(eventsDuring(milliseconds));
    }
    void unplug() {
        if (joystick_ == nullptr) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
        eventsDuring(100);  // the backend closes it
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

class PadAndFingers : public RealWindow {
protected:
    void SetUp() override {
        RealWindow::SetUp();
        if (IsSkipped()) return;
        // Under a bare X server the window may never hold the keyboard
        // focus, without which SDL passes on no pad events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        eventsDuring(50);
    }
};

using Presses = std::vector<PadButton>;

TEST_F(PadAndFingers, APadPluggedInIsHeardUntilItIsPulledOut) {
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->plugged()) << SDL_GetError();
    eventsDuring(100);  // the backend opens it

    struct Case {
        SDL_GameControllerButton button;
        Presses presses;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, {PadButton::A}},
        {SDL_CONTROLLER_BUTTON_B, {PadButton::B}},
        {SDL_CONTROLLER_BUTTON_START, {PadButton::Start}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {PadButton::Up}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {PadButton::Down}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {PadButton::Left}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {PadButton::Right}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {PadButton::LeftShoulder}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {PadButton::RightShoulder}},
        // Buttons the game has no use for.
        {SDL_CONTROLLER_BUTTON_X, {}},
        {SDL_CONTROLLER_BUTTON_BACK, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(pad->press(c.button), c.presses) << "button " << c.button;

    // The stick pushed right and held: one press at once, then repeats
    // after a pause, with no other input to wake the backend's waits; let
    // go, it stays quiet.
    EXPECT_EQ(pad->move(SDL_CONTROLLER_AXIS_LEFTX, 30000, PadRepeatFirstMs - 100),
              Presses{PadButton::Right});
    const Presses held = padPresses(eventsDuring(100 + 2 * PadRepeatMs + 50));
    EXPECT_GE(held.size(), 2U);
    EXPECT_LE(held.size(), 3U);
    EXPECT_EQ(std::count(held.begin(), held.end(), PadButton::Right), std::ssize(held));
    EXPECT_EQ(pad->move(SDL_CONTROLLER_AXIS_LEFTX, 0, PadRepeatFirstMs + 100), Presses{});
    // Pushed up and let go before it repeats: one press.
    EXPECT_EQ(pad->move(SDL_CONTROLLER_AXIS_LEFTY, -32768, 50), Presses{PadButton::Up});
    EXPECT_EQ(pad->move(SDL_CONTROLLER_AXIS_LEFTY, -2000, PadRepeatFirstMs + 100), Presses{});

    // Pulled out and plugged in again: heard again, once.
    pad->unplug();
    pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->plugged());
    eventsDuring(100);
    EXPECT_EQ(pad->press(SDL_CONTROLLER_BUTTON_A), Presses{PadButton::A});
}

// SDL's finger coordinates (0..1 of the window) over the middle of screen
// pixel (x, y).
void fingerPointOf(int x, int y, float* fingerX, float* fingerY) {
    int windowX = 0;
    int windowY = 0;
    windowPointOf(x, y, &windowX, &windowY);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    *fingerX = (static_cast<float>(windowX) + 0.5F) / static_cast<float>(width);
    *fingerY = (static_cast<float>(windowY) + 0.5F) / static_cast<float>(height);
}

void pushFinger(Uint32 type, SDL_FingerID finger, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.windowID = SDL_GetWindowID(sdlWindow());
    event.tfinger.pressure = 1.0F;
    fingerPointOf(x, y, &event.tfinger.x, &event.tfinger.y);
    SDL_PushEvent(&event);
}

// The mouse events a system may make of a touch at (x, y) beside the
// finger's own: a move and a left click.
void pushTouchMouse(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(sdlWindow());
    event.motion.which = SDL_TOUCH_MOUSEID;
    windowPointOf(x, y, &event.motion.x, &event.motion.y);
    SDL_PushEvent(&event);
    for (const bool down : {true, false}) {
        SDL_Event button{};
        button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        button.button.windowID = SDL_GetWindowID(sdlWindow());
        button.button.which = SDL_TOUCH_MOUSEID;
        button.button.button = SDL_BUTTON_LEFT;
        button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        windowPointOf(x, y, &button.button.x, &button.button.y);
        SDL_PushEvent(&button);
    }
}

struct Seen {
    InputKind kind;
    int finger, x, y;
    bool operator==(const Seen&) const = default;
};

TEST_F(PadAndFingers, FingersComeAsFingersAtTheirScreenPixelsAndNeverAsTheMouse) {
    pushFinger(SDL_FINGERDOWN, 77, 250, 150);
    pushTouchMouse(250, 150);
    pushFinger(SDL_FINGERDOWN, 88, 20, 30);
    pushFinger(SDL_FINGERMOTION, 77, 100, 60);
    pushTouchMouse(100, 60);
    pushFinger(SDL_FINGERUP, 77, 100, 60);
    pushFinger(SDL_FINGERUP, 88, 21, 30);
    // The first finger's index is free again for the next.
    pushFinger(SDL_FINGERDOWN, 99, 319, 199);
    pushFinger(SDL_FINGERUP, 99, 319, 199);
    // A finger never seen to touch is not followed.
    pushFinger(SDL_FINGERMOTION, 55, 5, 5);
    pushFinger(SDL_FINGERUP, 55, 5, 5);

    std::vector<Seen> seen;
    for (const InputEvent& event : eventsDuring(200)) {
        seen.push_back(Seen{event.kind, event.finger, event.x, event.y});
    }
    const std::vector<Seen> expected = {
        {InputKind::FingerDown, 0, 250, 150}, {InputKind::FingerDown, 1, 20, 30},
        {InputKind::FingerMoved, 0, 100, 60}, {InputKind::FingerUp, 0, 100, 60},
        {InputKind::FingerUp, 1, 21, 30},     {InputKind::FingerDown, 0, 319, 199},
        {InputKind::FingerUp, 0, 319, 199},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], expected[i])
            << "event " << i << ": kind " << static_cast<int>(seen[i].kind) << " finger "
            << seen[i].finger << " at " << seen[i].x << ", " << seen[i].y;
    }
}

TEST_F(PadAndFingers, ATapIsTheClickTheGameWaitsFor) {
    // Made while the game waits, from a second thread as the X server
    // delivers them; the mouse events of the touch come first and would
    // click at 10, 10. (The finger rests a moment before it lifts: as with
    // the mouse, the wait keeps the position read before the press.)
    std::thread tap([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pushTouchMouse(10, 10);
        pushFinger(SDL_FINGERDOWN, 5, 250, 150);
        pushFinger(SDL_FINGERMOTION, 5, 248, 149);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pushFinger(SDL_FINGERUP, 5, 248, 149);
    });
    const int button = waitForClick();
    tap.join();
    EXPECT_EQ(button, LeftButton);
    EXPECT_EQ(PointerX, 248);
    EXPECT_EQ(PointerY, 149);
}

}  // namespace
