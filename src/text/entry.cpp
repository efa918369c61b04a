#include "text/entry.h"

#include <cstring>

#include "gfx/pages.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "text/font.h"

char EntryText[EntryCapacity + 1] = {};

constexpr uint32_t EntryPollDelayMs = 5;
constexpr uint8_t EntryTextColour = 15;
constexpr uint8_t LastCursorColour = 200;
constexpr int KeyExtended = 0;
constexpr int KeyDelete = 83;  // second code of an extended key
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;

// The character a typed key adds to the text, or 0 if the key is refused.
static char acceptedCharacter(int key) {
    if ((key >= 58 && key <= 64) || (key >= 91 && key <= 95)) {
        return 0;
    }
    if (key == ' ') {
        key = '_';
    }
    if (key <= 47 || key >= 123) {
        return 0;
    }
    if (key >= 'a' && key <= 'z') {
        key -= 32;
    }
    return static_cast<char>(key);
}

static void redraw(const char* text, int length, int16_t rightX, int16_t y) {
    copyPage(BoxPage, ComposePage);
    drawText(ComposePage, text, static_cast<int16_t>(rightX - GlyphAdvance * length), y,
             EntryTextColour, Transparent);
    drawText(ComposePage, "<", static_cast<int16_t>(rightX + 2), y, 0, Transparent);
    showPage(ComposePage);
}

void enterText(int16_t rightX, uint8_t y, uint8_t maxLength) {
    const int limit = maxLength < EntryCapacity ? maxLength : EntryCapacity;
    const int16_t row = y;
    uint8_t cursorColour = 0;
    hidePointer();
    saveScreenToPage(BoxPage);

    char text[EntryCapacity + 1];
    int length = 0;
    text[0] = '\0';
    redraw(text, length, rightX, row);
    for (;;) {
        cursorColour =
            cursorColour == LastCursorColour ? 0 : static_cast<uint8_t>(cursorColour + 1);
        drawText(ScreenPage, "<", static_cast<int16_t>(rightX + 2), row, cursorColour, Transparent);
        if (!keyWaiting()) {
            pauseFor(EntryPollDelayMs);
            continue;
        }
        const int key = readKey();
        if (key == KeyExtended) {
            if (readKey() == KeyDelete) {
                length = 0;
                text[0] = '\0';
                redraw(text, length, rightX, row);
            }
        } else if (key == KeyBackspace) {
            if (length > 0) {
                text[--length] = '\0';
                redraw(text, length, rightX, row);
            }
        } else if (key == KeyEnter) {
            std::memcpy(EntryText, text, static_cast<size_t>(length) + 1);
            return;
        } else if (key == KeyEscape) {
            EntryText[0] = '\0';
            return;
        } else {
            const char character = acceptedCharacter(key);
            if (character != 0 && length < limit) {
                text[length++] = character;
                text[length] = '\0';
                redraw(text, length, rightX, row);
            }
        }
    }
}
