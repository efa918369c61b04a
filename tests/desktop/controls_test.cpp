// What the SDL backend makes of the keys, the pads and the fingers it is
// given: the PC key codes of the keys that move and choose, and a finger at
// the screen pixel under it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_backend.h"

namespace {

SDL_KeyboardEvent keyPress(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.state = SDL_PRESSED;
    key.keysym.sym = sym;
    key.keysym.scancode = scancode;
    key.keysym.mod = mod;
    return key;
}

TEST(SdlKeys, GiveThePcKeyCodes) {
    struct Case {
        const char* name;
        SDL_KeyboardEvent key;
        int character;
        int scanCode;
    };
    const Case cases[] = {
        {"Tab", keyPress(SDLK_TAB, SDL_SCANCODE_TAB), 9, 0},
        {"Shift+Tab", keyPress(SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT), 0, 15},
        {"right Shift+Tab", keyPress(SDLK_TAB, SDL_SCANCODE_TAB, KMOD_RSHIFT), 0, 15},
        {"Return", keyPress(SDLK_RETURN, SDL_SCANCODE_RETURN), 13, 0},
        {"keypad Enter", keyPress(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), 13, 0},
        {"Escape", keyPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), 27, 0},
        {"Backspace", keyPress(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), 8, 0},
        {"Ctrl+Z", keyPress(SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL), 26, 0},
        {"Menu (application)", keyPress(SDLK_APPLICATION, SDL_SCANCODE_APPLICATION), 0, 93},
        {"Menu", keyPress(SDLK_MENU, SDL_SCANCODE_MENU), 0, 93},
        {"Up", keyPress(SDLK_UP, SDL_SCANCODE_UP), 0, 72},
        {"Left", keyPress(SDLK_LEFT, SDL_SCANCODE_LEFT), 0, 75},
        {"Page Down", keyPress(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN), 0, 81},
        {"Delete", keyPress(SDLK_DELETE, SDL_SCANCODE_DELETE), 0, 83},
        {"F1", keyPress(SDLK_F1, SDL_SCANCODE_F1), 0, 59},
        // The keypad by its keys' places: with Num Lock on SDL names the
        // digit, with it off the arrow; both give the arrow's scan code.
        {"keypad 8, Num Lock on", keyPress(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM), 0, 72},
        {"keypad 8, Num Lock off", keyPress(SDLK_UP, SDL_SCANCODE_KP_8), 0, 72},
        {"keypad 2", keyPress(SDLK_KP_2, SDL_SCANCODE_KP_2), 0, 80},
        {"keypad 4", keyPress(SDLK_KP_4, SDL_SCANCODE_KP_4), 0, 75},
        {"keypad 6", keyPress(SDLK_KP_6, SDL_SCANCODE_KP_6), 0, 77},
        {"keypad 7", keyPress(SDLK_HOME, SDL_SCANCODE_KP_7), 0, 71},
        {"keypad 1", keyPress(SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NUM), 0, 79},
        {"keypad 9", keyPress(SDLK_PAGEUP, SDL_SCANCODE_KP_9), 0, 73},
        {"keypad 3", keyPress(SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NUM), 0, 81},
    };
    for (const Case& c : cases) {
        InputEvent event;
        ASSERT_TRUE(sdlKeyEvent(c.key, &event)) << c.name;
        EXPECT_EQ(event.kind, InputKind::Key) << c.name;
        EXPECT_EQ(event.character, c.character) << c.name;
        EXPECT_EQ(event.scanCode, c.scanCode) << c.name;
    }
}

TEST(SdlKeys, PrintableKeysAndTheOtherKeypadKeysComeAsTextAlone) {
    // Their characters arrive as text input; a key code too would type
    // them twice into a name.
    for (const SDL_KeyboardEvent& key :
         {keyPress(SDLK_a, SDL_SCANCODE_A), keyPress(SDLK_z, SDL_SCANCODE_Z),
          keyPress(SDLK_SPACE, SDL_SCANCODE_SPACE),
          keyPress(SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NUM),
          keyPress(SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS), keyPress(SDLK_8, SDL_SCANCODE_8)}) {
        InputEvent event;
        EXPECT_FALSE(sdlKeyEvent(key, &event)) << SDL_GetKeyName(key.keysym.sym);
    }
}

TEST(SdlFingers, ReadTheScreenPixelUnderThemThroughTheLetterbox) {
    // A window wider than 4:3 on a desktop of scale factor 2: the picture
    // is 1600 x 1200 pixels with bars of 200 at the sides.
    WindowGeometry window;
    window.width = 1000;
    window.height = 600;
    window.pixelWidth = 2000;
    window.pixelHeight = 1200;
    window.picture = pictureRect(window.pixelWidth, window.pixelHeight);
    ASSERT_EQ(window.picture.x, 200);
    ASSERT_EQ(window.picture.w, 1600);
    struct Case {
        float fingerX, fingerY;
        int x, y;
    };
    const Case cases[] = {
        {0.5F, 0.5F, 160, 100},     {0.1F, 0.0F, 0, 0},  // in the left bar: the edge
        {1.0F, 1.0F, 319, 199},                          // the far corner
        {1.7F, -0.3F, 319, 0},                           // dragged beyond the window
        {0.2005F, 0.501F, 40, 100},  // window point 200: pixels 400 and 401, screen x 40
        {0.899F, 0.999F, 319, 199},
    };
    for (const Case& c : cases) {
        int x = -1;
        int y = -1;
        fingerScreenPixel(c.fingerX, c.fingerY, window, &x, &y);
        EXPECT_EQ(x, c.x) << c.fingerX << ", " << c.fingerY;
        EXPECT_EQ(y, c.y) << c.fingerX << ", " << c.fingerY;
    }
    // Every screen column reads itself from the finger at its middle.
    int wrong = 0;
    for (int column = 0; column < ScreenWidth; ++column) {
        const float middle = (200.0F + (static_cast<float>(column) + 0.5F) * 5.0F) / 2000.0F;
        int x = -1;
        int y = -1;
        fingerScreenPixel(middle, 0.5F, window, &x, &y);
        if (x != column) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SdlFingers, EachFingerKeepsTheLowestIndexFreeWhenItTouched) {
    Fingers fingers;
    EXPECT_EQ(fingerIndex(fingers, 1, 700, false), -1) << "a finger never seen to touch";
    EXPECT_EQ(fingerIndex(fingers, 1, 700, true), 0);
    EXPECT_EQ(fingerIndex(fingers, 1, 900, true), 1);
    EXPECT_EQ(fingerIndex(fingers, 2, 700, true), 2) << "the same id on another touch device";
    EXPECT_EQ(fingerIndex(fingers, 1, 700, false), 0);
    EXPECT_EQ(fingerIndex(fingers, 1, 700, true), 0) << "touching again keeps its index";
    releaseFinger(fingers, 0);
    EXPECT_EQ(fingerIndex(fingers, 1, 700, false), -1);
    EXPECT_EQ(fingerIndex(fingers, 1, 555, true), 0) << "the lowest free index";
    EXPECT_EQ(fingerIndex(fingers, 2, 700, false), 2);
    for (int i = 0; i < FingerSlots - 3; ++i) {
        EXPECT_EQ(fingerIndex(fingers, 3, i, true), 3 + i);
    }
    EXPECT_EQ(fingerIndex(fingers, 3, 99, true), -1) << "an eleventh finger is not followed";
}

}  // namespace
