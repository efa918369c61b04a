// The palette the 320 x 200 x 256 mode starts with, which every backend
// shows right after the switch to graphics.
#pragma once

#include <cstdint>

// 256 entries of 6-bit components: the 16 EGA colours, a grey ramp of 16,
// nine rings of 24 hues and eight black entries at the end.
void standardVgaPalette(uint8_t rgb[768]);
