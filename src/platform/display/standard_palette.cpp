// The palette that the VGA's 320 x 200 x 256 mode starts with: the 16 EGA
// colours, a grey ramp of 16, nine rings of 24 hues (three intensities times
// three saturations) and eight black entries at the end.
#include "platform/display/standard_palette.h"

#include <cstring>

namespace {

const uint8_t EgaColours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

const uint8_t GreyRamp[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// The five component levels of each ring, from off to full, for the high,
// medium and low intensity at high, medium and low saturation.
const uint8_t RingLevels[9][5] = {
    {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
};

// One ring walks from blue over magenta, red, yellow, green and cyan back
// towards blue: each of the six legs raises or lowers one component in
// four steps. Indices 0..4 into the ring's levels, for red, green, blue.
void ringEntry(int hue, int level[3]) {
    int leg = hue / 4;
    int step = hue % 4;
    static const int Start[6][3] = {
        {0, 0, 4}, {4, 0, 4}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 4, 4},
    };
    // Which component moves on each leg, and in which direction.
    static const int Moving[6] = {0, 2, 1, 0, 2, 1};
    static const int Direction[6] = {+1, -1, +1, -1, +1, -1};
    for (int c = 0; c < 3; ++c) level[c] = Start[leg][c];
    level[Moving[leg]] += Direction[leg] * step;
}

}  // namespace

void standardVgaPalette(uint8_t rgb[768]) {
    std::memset(rgb, 0, 768);
    for (int i = 0; i < 16; ++i) std::memcpy(rgb + 3 * i, EgaColours[i], 3);
    for (int i = 0; i < 16; ++i) {
        for (int c = 0; c < 3; ++c) rgb[3 * (16 + i) + c] = GreyRamp[i];
    }
    for (int ring = 0; ring < 9; ++ring) {
        for (int hue = 0; hue < 24; ++hue) {
            int level[3];
            ringEntry(hue, level);
            uint8_t* entry = rgb + 3 * (32 + ring * 24 + hue);
            for (int c = 0; c < 3; ++c) entry[c] = RingLevels[ring][level[c]];
        }
    }
}
