// Little-endian numbers in file bytes: the game's files are built and
// parsed field by field through these, whatever the machine's byte order.
#pragma once

#include <cstdint>

inline void putUint16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

inline void putInt16(uint8_t* at, int16_t value) {
    putUint16(at, static_cast<uint16_t>(value));
}

inline void putUint32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint16_t getUint16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

inline int16_t getInt16(const uint8_t* at) {
    return static_cast<int16_t>(getUint16(at));
}

inline uint32_t getUint32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}
