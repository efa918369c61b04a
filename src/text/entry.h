// The one-line keyboard entry field used for the players' names.
//
// The text grows to the left of a fixed right edge; a "<" cursor right of it
// cycles through the palette colours while keys are awaited. Digits and
// capitals are accepted (lower case is raised, also the umlauts a, o, u to
// their capitals), the sharp s becomes "SS", a space becomes "_", and the
// backquote passes; everything else is refused. Pages 4 and 5 are used (and
// overwritten): page 4 keeps the screen as it was, page 5 composes each redraw.
#pragma once

#include <cstdint>

constexpr int EntryCapacity = 23;  // the most characters a text can hold

// The result of the last entry: the confirmed text, or empty after Escape.
extern char EntryText[EntryCapacity + 1];

// Runs the entry until Enter (the text is kept) or Escape (the text is
// emptied). The text ends at rightX, the cursor stands at rightX + 2, both in
// row y; at most maxLength characters (1..23) are accepted. Hides the mouse
// pointer and leaves it hidden.
void enterText(int16_t rightX, uint8_t y, uint8_t maxLength);
