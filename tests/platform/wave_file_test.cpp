// Reading sound files: the WAVE files the generator writes (16 bits) and
// 8-bit ones are read; any other kind, or a file cut short, gives no samples.
#include "platform/sound/wave_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Low byte first, as WAVE files store numbers: 0x1234 becomes 34 12. Bits above the 16th are
// dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(tag[k]));
}

// The defaults describe a file that is accepted, so each refusal case changes one field and fails
// for that reason alone.
struct WaveShape {
    uint32_t format = 1;
    uint32_t channels = 1;
    uint32_t rate = WaveRate;
    uint32_t bits = 16;
    bool extraChunk = false;    // an odd-length chunk before the data
    std::vector<uint8_t> data;  // empty: three 16-bit samples, 1, 32767 and -32768
};

// Low byte first: 01 00 is 1, FF 7F is 32767 and 00 80 is -32768, the two ends of the range.
const std::vector<uint8_t> ThreeSamples = {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80};

std::vector<uint8_t> waveOf(const WaveShape& shape) {
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    put32(out, 0);  // readers take the chunks as they come
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    // The length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put32(out, 16);
    put16(out, shape.format);
    put16(out, shape.channels);
    put32(out, shape.rate);
    put32(out, shape.rate * shape.channels * shape.bits / 8);
    put16(out, shape.channels * shape.bits / 8);
    put16(out, shape.bits);
    if (shape.extraChunk) {
        putTag(out, "LIST");
        // The length leaves out the padding byte. A reader that skips only 3 bytes lands on the
        // padding and misses the "data" tag.
        put32(out, 3);
        out.insert(out.end(), {'a', 'b', 'c', 0});  // padded to an even length
    }
    const std::vector<uint8_t>& data = shape.data.empty() ? ThreeSamples : shape.data;
    putTag(out, "data");
    put32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace

TEST(WaveFile, ReadsTheSamplesOfSixteenAndEightBitFiles) {
    std::vector<int16_t> samples;
    const std::vector<uint8_t> sixteen = waveOf({});
    ASSERT_TRUE(decodeWave(sixteen.data(), sixteen.size(), samples));
    EXPECT_EQ(samples, (std::vector<int16_t>{1, 32767, -32768}));

    WaveShape eight;
    eight.bits = 8;
    eight.extraChunk = true;
    // 8-bit samples are unsigned with silence at 128, so each becomes (byte - 128) * 256: 255
    // gives 32512 and 0 gives -32768. The odd length gets no padding byte at the end of the file,
    // which the reader must accept.
    eight.data = {128, 255, 0};
    const std::vector<uint8_t> bytes = waveOf(eight);
    // `samples` still holds the first file's values, so the comparison also shows that they are
    // replaced, not added to.
    ASSERT_TRUE(decodeWave(bytes.data(), bytes.size(), samples));
    EXPECT_EQ(samples, (std::vector<int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(WaveFile, RefusesOtherKindsAndCutFiles) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    WaveShape stereo;
    stereo.channels = 2;
    WaveShape otherRate;
    otherRate.rate = 44100;
    WaveShape compressed;
    compressed.format = 3;
    WaveShape twelveBits;
    twelveBits.bits = 12;
    std::vector<uint8_t> cut = waveOf({});
    // The data chunk still announces 6 bytes, but only 5 are left.
    cut.pop_back();
    std::vector<uint8_t> notRiff = waveOf({});
    std::memcpy(notRiff.data(), "RIFX", 4);
    const std::vector<uint8_t> whole = waveOf({});
    // 12 bytes up to "WAVE", 8 for the format chunk's tag and length and 16 for its fields: the
    // cut falls just before "data".
    const std::vector<uint8_t> headerOnly(whole.begin(), whole.begin() + 36);
    const Case cases[] = {
        {"stereo", waveOf(stereo)},      {"another rate", waveOf(otherRate)},
        {"not PCM", waveOf(compressed)}, {"12 bits", waveOf(twelveBits)},
        {"data cut short", cut},         {"not RIFF", notRiff},
        {"no data chunk", headerOnly},   {"empty", {}},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the check below proves that a refusal empties the vector.
        std::vector<int16_t> samples = {1, 2};
        EXPECT_FALSE(decodeWave(c.bytes.data(), c.bytes.size(), samples)) << c.name;
        EXPECT_TRUE(samples.empty()) << c.name;
    }
}
