// The game's bitmap font, designed glyph by glyph: 5 x 8 cells, capitals and
// digits on rows 0..6, lower case with its descenders reaching row 7, and the
// German letters at their code page 437 codes.
#pragma once

#include <array>
#include <cstdint>

using FontBytes2048 = std::array<uint8_t, 2048>;

// The 2048-byte font file: 8 row bytes per character code, bit k = column k.
const FontBytes2048& designedFont();
