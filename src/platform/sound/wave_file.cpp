/*
 * Walks the chunks of a RIFF WAVE file held in memory and turns its one channel of samples into
 * signed 16-bit values. The format chunk has to come before the sample chunk, since it fixes the
 * sample width, and the first sample chunk ends the walk. Reading a sound loads the whole file and
 * passes its bytes to that decoder; a failure in either step gives an empty list.
 */
#include "platform/sound/wave_file.h"

#include <cstring>

namespace {

// Low byte first: 0x22 0x56 gives 0x5622, which is 22050.
uint32_t read16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] | (p[1] << 8));
}
uint32_t read32(const uint8_t* p) {
    return read16(p) | (read16(p + 2) << 16);
}

}  // namespace

bool decodeWave(const uint8_t* bytes, size_t size, std::vector<int16_t>& samples) {
    samples.clear();
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return false;
    }
    int bits = 0;
    bool formatSeen = false;
    // Walk the chunks: "fmt " says how the samples are stored, "data"
    // holds them; others are passed over.
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes + at;
        const uint32_t length = read32(chunk + 4);
        const size_t body = at + 8;
        // The loop condition keeps body at or below size, so the subtraction cannot wrap; a chunk
        // that claims more bytes than remain ends the decoding.
        if (length > size - body) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below reach 16 bytes into the body.
            if (length < 16) return false;
            const uint32_t format = read16(chunk + 8);
            const uint32_t channels = read16(chunk + 10);
            const uint32_t rate = read32(chunk + 12);
            bits = static_cast<int>(read16(chunk + 22));
            if (format != 1 || channels != 1 || rate != WaveRate || (bits != 8 && bits != 16)) {
                return false;
            }
            formatSeen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!formatSeen) return false;
            const uint8_t* data = bytes + body;
            if (bits == 8) {
                samples.resize(length);
                for (uint32_t k = 0; k < length; ++k) {
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    samples[k] = static_cast<int16_t>((data[k] - 128) * 256);
                }
            } else {
                // An odd last byte is dropped.
                samples.resize(length / 2);
                for (uint32_t k = 0; k < length / 2; ++k) {
                    samples[k] = static_cast<int16_t>(read16(data + 2 * k));
                }
            }
            return true;
        }
        // A body of 5 bytes moves on by 6.
        at = body + length + (length & 1);  // chunks are padded to even lengths
    }
    return false;
}

std::vector<int16_t> readSoundSamples(Sound sound) {
    const char* name = soundFacts(sound).file;
    std::vector<int16_t> samples;
    const long length = platformReadFile(name, 0, nullptr, 0);
    if (length <= 0) return samples;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    // The first call gave the length to allocate; a second read of any other length yields no
    // samples.
    if (platformReadFile(name, 0, bytes.data(), bytes.size()) != length) return samples;
    decodeWave(bytes.data(), bytes.size(), samples);
    return samples;
}
