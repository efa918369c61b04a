// Names of the game's own files: a literal prefix, a decimal number without
// leading zeros and a literal extension ("STO12.LEV"). Held in a small
// buffer, so building one never allocates.
#pragma once

#include <cstdint>

struct FileName {
    char text[16];
};

// prefix + number + extension; prefix and extension are short literals.
FileName numberedFileName(const char* prefix, unsigned number, const char* extension);
