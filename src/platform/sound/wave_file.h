// Reading the game's sound files: RIFF WAVE, PCM, one channel, 8 or 16 bits
// a sample, at WaveRate samples a second (what the data generator writes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

constexpr int WaveRate = 22050;

// The samples of a WAVE file's bytes, as 16-bit values; false (and no
// samples) for bytes that are no such file.
bool decodeWave(const uint8_t* bytes, size_t size, std::vector<int16_t>& samples);

// The samples of the sound's file, read through the file services (the
// player's copy first, then the data's); empty when it cannot be read.
std::vector<int16_t> readSoundSamples(Sound sound);

// `sample` at `volume` 0..100.
inline int16_t atVolume(int16_t sample, int volume) {
    return static_cast<int16_t>(sample * volume / 100);
}
