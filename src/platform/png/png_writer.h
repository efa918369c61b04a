// Writes an indexed picture as an indexed PNG file with a palette of 6-bit
// components (the display's) widened to 8 bits, for screenshots and contact
// sheets.
#pragma once

#include <cstdint>
#include <string>

// A file that could not be written whole is removed. With `newFileOnly` the
// file must not exist yet: nothing at the path, not
// even a link, is opened or followed (for screenshots in the player's
// directory); otherwise an existing file is replaced.
[[nodiscard]] bool writePng(const std::string& path, const uint8_t* pixels, int width, int height,
                            const uint8_t* palette6bit, bool newFileOnly = false);

// Writes `width` x `height` pixels of 0xAARRGGBB (alpha ignored) as an RGB
// PNG file, for pictures scaled with blended edges; `newFileOnly` as above.
[[nodiscard]] bool writePngRgb(const std::string& path, const uint32_t* pixels, int width,
                               int height, bool newFileOnly = false);
