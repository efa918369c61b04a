// The generated sound files: one for every sound of the game, each a short
// mono WAVE the backends read, that begins and ends quietly (no click), and
// the stones' sounds higher the more a stone scores. A sound file missing
// or cut short stops the start like any other damaged data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/data_check.h"
#include "generated_data.h"
#include "platform/headless/headless.h"
#include "platform/sound/wave_file.h"
#include "support/temp_dir.h"

namespace {

std::vector<int16_t> samplesOf(Sound sound) {
    const std::vector<unsigned char> bytes =
        readBytes(generatedDir() + "/" + soundFacts(sound).file);
    std::vector<int16_t> samples;
    EXPECT_TRUE(decodeWave(bytes.data(), bytes.size(), samples)) << soundFacts(sound).file;
    return samples;
}

// Crossings of zero a second between `fromMs` and `toMs`: for these tones,
// a measure of how high they sound.
double crossingsPerSecond(const std::vector<int16_t>& samples, int fromMs, int toMs) {
    const size_t from = static_cast<size_t>(fromMs) * WaveRate / 1000;
    const size_t to = std::min(samples.size(), static_cast<size_t>(toMs) * WaveRate / 1000);
    int crossings = 0;
    for (size_t k = from + 1; k < to; ++k) {
        if ((samples[k - 1] < 0) != (samples[k] < 0)) ++crossings;
    }
    return crossings * 1000.0 / (toMs - fromMs);
}

}  // namespace

TEST(SoundFiles, EverySoundIsAShortQuietEndedToneOfItsOwn) {
    std::set<std::vector<int16_t>> distinct;
    for (const SoundFacts& facts : Sounds) {
        SCOPED_TRACE(facts.file);
        const std::vector<int16_t> samples = samplesOf(facts.sound);
        ASSERT_FALSE(samples.empty());
        const double seconds = static_cast<double>(samples.size()) / WaveRate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 1.5) << "an effect, not a tune";
        int peak = 0;
        for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GE(peak, 16000) << "loud enough at the player's volume";
        EXPECT_LT(std::abs(samples.front()), 500);
        EXPECT_LT(std::abs(samples.back()), 500);
        EXPECT_TRUE(distinct.insert(samples).second) << "the same as another sound";
    }
}

TEST(SoundFiles, AStoneSoundsHigherTheMoreItScores) {
    const Sound rising[] = {Sound::LaidLow, Sound::LaidMiddle, Sound::LaidHigh, Sound::LaidTop};
    double before = 0;
    for (Sound sound : rising) {
        // The bell note, after the knock that every laid stone shares.
        const double pitch = crossingsPerSecond(samplesOf(sound), 70, 160);
        EXPECT_GT(pitch, before * 1.1) << soundFacts(sound).name;
        before = pitch;
    }
}

TEST(SoundFiles, AMissingOrCutSoundStopsTheStartWithItsName) {
    TempDir data;
    std::filesystem::copy(generatedDir(), data.path, std::filesystem::copy_options::recursive);
    std::filesystem::remove(data.file("CHOICE.WAV"));
    const std::vector<unsigned char> bonus = readBytes(data.file("BONUS.WAV"));
    writeBytes(data.file("BONUS.WAV"), {bonus.begin(), bonus.begin() + 40});
    HeadlessConfig config;
    config.dataDir = data.path;
    startHeadless(config);
    EXPECT_EQ(damagedGameData(), (std::vector<std::string>{"BONUS.WAV: too short (40 bytes)",
                                                           "CHOICE.WAV: missing or unreadable"}));
}
