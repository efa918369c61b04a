// The game's sound effects, synthesised note by note: short tones with soft
// attacks and decays, mixed and written as 16-bit mono WAVE files at
// SoundRate samples a second, the same bytes on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

constexpr int SoundRate = 22050;

// The samples of the effect, -32767..32767.
std::vector<int16_t> designSound(Sound sound);

// The effect as a WAVE file (RIFF, PCM, one channel, 16 bits).
std::vector<uint8_t> encodeWave(const std::vector<int16_t>& samples);
