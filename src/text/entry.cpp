/*
 * Reads one line of text from the keyboard by polling. enterText edits a local buffer and turns
 * each ordinary key into zero, one or two characters through acceptedCharacters. Each change to
 * the buffer goes through redraw, which rebuilds the picture from the screen saved at the start.
 * EntryText changes only on Enter or Escape, so callers read it after enterText returns.
 */
#include "text/entry.h"

#include <cstring>

#include "gfx/pages.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "text/font.h"

char EntryText[EntryCapacity + 1] = {};

constexpr uint32_t EntryPollDelayMs = 5;
constexpr uint8_t EntryTextColour = 15;
constexpr uint8_t LastCursorColour = 200;
constexpr int KeyExtended = 0;
constexpr int KeyDelete = DeleteScan;  // second code of an extended key
constexpr int KeyBackspace = BackspaceCode;
constexpr int KeyEnter = ReturnCode;
constexpr int KeyEscape = EscapeCode;

constexpr int KeySmallAUmlaut = 0x84, KeySmallOUmlaut = 0x94, KeySmallUUmlaut = 0x81;
constexpr int KeyCapitalAUmlaut = 0x8E, KeyCapitalOUmlaut = 0x99, KeyCapitalUUmlaut = 0x9A;
constexpr int KeySharpS = 0xE1;

// The characters a typed key adds to the text (up to two, zero-terminated),
// or none if the key is refused. Letters become capitals; the umlauts, which
// the font has as capitals, too; the sharp s, which has no capital, becomes
// "SS".
struct Accepted {
    // The last byte stays zero even for "SS", because the caller measures the result with strlen.
    char characters[3];
};

static Accepted acceptedCharacters(int key) {
    // The umlauts and the sharp s are settled first, since the range check further down refuses
    // every code from 123 up.
    switch (key) {
        case KeySmallAUmlaut:
        case KeyCapitalAUmlaut:
            return {{static_cast<char>(KeyCapitalAUmlaut), 0, 0}};
        case KeySmallOUmlaut:
        case KeyCapitalOUmlaut:
            return {{static_cast<char>(KeyCapitalOUmlaut), 0, 0}};
        case KeySmallUUmlaut:
        case KeyCapitalUUmlaut:
            return {{static_cast<char>(KeyCapitalUUmlaut), 0, 0}};
        case KeySharpS:
            return {{'S', 'S', 0}};
        default:
            break;
    }
    if ((key >= 58 && key <= 64) || (key >= 91 && key <= 95)) {
        return {};
    }
    // This must follow the check above: a typed underscore (95) is refused there, while the one
    // made from a space passes.
    if (key == ' ') {
        key = '_';
    }
    if (key <= 47 || key >= 123) {
        return {};
    }
    if (key >= 'a' && key <= 'z') {
        key -= 32;
    }
    return {{static_cast<char>(key), 0, 0}};
}

static void redraw(const char* text, int length, int16_t rightX, int16_t y) {
    copyPage(BoxPage, ComposePage);
    // The start moves left by one GlyphAdvance per character, so three characters begin at rightX
    // - 3 * GlyphAdvance and the right edge stays put.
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
    // Must come before the first redraw, which copies this page to wipe the older text.
    saveScreenToPage(BoxPage);

    char text[EntryCapacity + 1];
    int length = 0;
    text[0] = '\0';
    redraw(text, length, rightX, row);
    for (;;) {
        // Runs 1 to 200, then 0 and round again, one step per pass of the loop.
        cursorColour =
            cursorColour == LastCursorColour ? 0 : static_cast<uint8_t>(cursorColour + 1);
        drawText(ScreenPage, "<", static_cast<int16_t>(rightX + 2), row, cursorColour, Transparent);
        if (!keyWaiting()) {
            pauseFor(EntryPollDelayMs);
            continue;
        }
        const int key = readKey();
        if (key == KeyExtended) {
            // The second code is read whichever key it is; left waiting, it would be taken for a
            // typed character.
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
            // A key that adds two characters is taken only when both fit.
            const Accepted accepted = acceptedCharacters(key);
            const int count = static_cast<int>(std::strlen(accepted.characters));
            // With limit 10 and length 9, an "s" still fits but a sharp s (9 + 2 = 11) is dropped
            // whole.
            if (count > 0 && length + count <= limit) {
                std::memcpy(text + length, accepted.characters, static_cast<size_t>(count) + 1);
                length += count;
                redraw(text, length, rightX, row);
            }
        }
    }
}
