// The keyboard for the SDL backend: key presses and typed text as the key
// codes of the PC keyboard. Typed characters come as their code page 437
// codes; keys without a character as 0 followed by their scan code.
//
// The numeric keypad's 8, 2, 4, 6, 7, 1, 9 and 3 always give the arrows',
// Home's, End's and the page keys' scan codes, whatever Num Lock says: with
// Num Lock on their digits come as text as well (the name entry takes the
// digit, the board and the screens the step).
#include "platform/codepage/cp437.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// The scan code of a key that gives no character, or 0.
int extendedScanCode(SDL_Keycode code) {
    switch (code) {
        case SDLK_DELETE:
            return DeleteScan;
        case SDLK_INSERT:
            return InsertScan;
        case SDLK_HOME:
            return HomeScan;
        case SDLK_END:
            return EndScan;
        case SDLK_PAGEUP:
            return PageUpScan;
        case SDLK_PAGEDOWN:
            return PageDownScan;
        case SDLK_UP:
            return UpScan;
        case SDLK_DOWN:
            return DownScan;
        case SDLK_LEFT:
            return LeftScan;
        case SDLK_RIGHT:
            return RightScan;
        case SDLK_APPLICATION:
        case SDLK_MENU:
            return MenuScan;
        default:
            if (code >= SDLK_F1 && code <= SDLK_F10) return F1Scan + (code - SDLK_F1);
            return 0;
    }
}

// The scan code of a keypad key that moves, or 0: the key's place on the
// keyboard, not what Num Lock makes of it.
int keypadScanCode(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_KP_8:
            return UpScan;
        case SDL_SCANCODE_KP_2:
            return DownScan;
        case SDL_SCANCODE_KP_4:
            return LeftScan;
        case SDL_SCANCODE_KP_6:
            return RightScan;
        case SDL_SCANCODE_KP_7:
            return HomeScan;
        case SDL_SCANCODE_KP_1:
            return EndScan;
        case SDL_SCANCODE_KP_9:
            return PageUpScan;
        case SDL_SCANCODE_KP_3:
            return PageDownScan;
        default:
            return 0;
    }
}

// Decodes one UTF-8 sequence at `p`, advancing it. Malformed bytes give
// U+FFFD, which has no code page 437 code.
char32_t nextCodePoint(const unsigned char*& p) {
    unsigned char lead = *p++;
    if (lead < 0x80) return lead;
    int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (length < 0) return 0xFFFD;
    char32_t c = lead & (0x3F >> length);
    for (int i = 0; i < length; ++i) {
        if ((*p & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (*p++ & 0x3F);
    }
    return c;
}

InputEvent keyEvent(int character, int scanCode = 0) {
    InputEvent event;
    event.kind = InputKind::Key;
    event.character = static_cast<int16_t>(character);
    event.scanCode = static_cast<int16_t>(scanCode);
    return event;
}

}  // namespace

bool sdlKeyEvent(const SDL_KeyboardEvent& key, InputEvent* event) {
    // Printable characters arrive as text input; these keys have none.
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            *event = keyEvent(BackspaceCode);
            return true;
        case SDLK_TAB:
            // Shift+Tab has no character: 0 and its scan code.
            *event =
                (key.keysym.mod & KMOD_SHIFT) != 0 ? keyEvent(0, ShiftTabScan) : keyEvent(TabCode);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            *event = keyEvent(ReturnCode);
            return true;
        case SDLK_ESCAPE:
            *event = keyEvent(EscapeCode);
            return true;
        case SDLK_z:
            // Ctrl+Z gives its control code, 26, as on the PC keyboard; the
            // letter alone comes as text.
            if ((key.keysym.mod & KMOD_CTRL) == 0) break;
            *event = keyEvent(ControlZCode);
            return true;
        default:
            break;
    }
    const int keypad = keypadScanCode(key.keysym.scancode);
    if (keypad != 0) {
        *event = keyEvent(0, keypad);
        return true;
    }
    const int scan = extendedScanCode(key.keysym.sym);
    if (scan == 0) return false;
    *event = keyEvent(0, scan);
    return true;
}

void sdlTextEvents(const char* utf8, void (*queue)(const InputEvent&)) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        const int code = unicodeToCp437(nextCodePoint(p));
        // Control characters come from the key presses above, not as text.
        if (code < 0x20 || code == 0x7F) continue;
        queue(keyEvent(code));
    }
}
