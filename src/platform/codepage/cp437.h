// Conversion between the game's code page 437 texts and Unicode.
#pragma once

#include <string>

// The code page 437 text as UTF-8 (bytes below 128 as they are).
std::string cp437ToUtf8(const char* text);

// The code page 437 byte of a Unicode character, or -1 if it has none.
int unicodeToCp437(char32_t codePoint);
