// Composed previews of the generated pictures for the contact sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

struct Preview {
    std::string name;
    std::vector<uint8_t> pixels;  // 320 x 200
};

// The previews with the texts of the language. Needs the platform pointed at
// a complete data directory in that language, with the font loaded. Uses
// pages 1 to 5.
std::vector<Preview> composePreviews(Language language);
