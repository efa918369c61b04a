// Click zones: rectangles of screen pixels with inclusive bounds, tested by
// the screens in a fixed order against the pointer position of a click.
#pragma once

#include <cstdint>

struct Zone {
    int16_t left;
    int16_t top;
    int16_t right;   // inclusive
    int16_t bottom;  // inclusive

    constexpr bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    constexpr int16_t width() const { return static_cast<int16_t>(right - left + 1); }
    constexpr int16_t height() const { return static_cast<int16_t>(bottom - top + 1); }
};
