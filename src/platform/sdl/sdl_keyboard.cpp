// The keyboard for the SDL backend: a queue of key codes as the PC keyboard
// gave them. Typed characters come as their code page 437 codes; keys
// without a character as 0 followed by their scan code. Keys that arrive
// while the game is not reading the keyboard are dropped (sdl_listening.cpp).
#include "platform/common/cp437.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int QueueCapacity = 32;

int Queue[QueueCapacity];
int QueueHead = 0;
int QueueCount = 0;

bool pushKeys(const int* codes, int count) {
    if (!sdlListeningToKeys()) return false;
    if (QueueCount + count > QueueCapacity) return false;  // full: the key is lost
    for (int i = 0; i < count; ++i) {
        Queue[(QueueHead + QueueCount) % QueueCapacity] = codes[i];
        ++QueueCount;
    }
    return true;
}

bool pushKey(int code) {
    return pushKeys(&code, 1);
}

bool pushExtended(int scanCode) {
    int codes[2] = {0, scanCode};
    return pushKeys(codes, 2);
}

// The scan code of a key that gives no character, or 0.
int extendedScanCode(SDL_Keycode code) {
    switch (code) {
        case SDLK_DELETE:
            return 83;
        case SDLK_INSERT:
            return 82;
        case SDLK_HOME:
            return 71;
        case SDLK_END:
            return 79;
        case SDLK_PAGEUP:
            return 73;
        case SDLK_PAGEDOWN:
            return 81;
        case SDLK_UP:
            return 72;
        case SDLK_DOWN:
            return 80;
        case SDLK_LEFT:
            return 75;
        case SDLK_RIGHT:
            return 77;
        default:
            if (code >= SDLK_F1 && code <= SDLK_F10) return 59 + (code - SDLK_F1);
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

}  // namespace

bool sdlKeyPressed(const SDL_KeyboardEvent& key) {
    // Printable characters arrive as text input; these keys have none.
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            return pushKey(8);
        case SDLK_TAB:
            return pushKey(9);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return pushKey(13);
        case SDLK_ESCAPE:
            return pushKey(27);
        default:
            break;
    }
    int scan = extendedScanCode(key.keysym.sym);
    return scan != 0 && pushExtended(scan);
}

bool sdlTextTyped(const char* utf8) {
    bool queued = false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        int code = unicodeToCp437(nextCodePoint(p));
        // Control characters come from the key presses above, not as text.
        if (code < 0x20 || code == 0x7F) continue;
        queued = pushKey(code) || queued;
    }
    return queued;
}

void sdlClearKeys() {
    QueueHead = 0;
    QueueCount = 0;
}

bool sdlKeyQueued() {
    return QueueCount > 0;
}

bool platformKeyWaiting() {
    sdlReadingKeys();
    // With a key queued the answer is already known: events are still
    // handled and the screen shown, but the poll does not sleep.
    sdlPoll(QueueCount == 0);
    return QueueCount > 0;
}

int platformReadKey() {
    while (!platformKeyWaiting()) {
    }
    int code = Queue[QueueHead];
    QueueHead = (QueueHead + 1) % QueueCapacity;
    --QueueCount;
    return code;
}
