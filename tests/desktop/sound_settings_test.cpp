// The desktop's sound and colour-mark switches: the command line, the
// settings file, and the mixer, which runs only while a sound plays.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "environment.h"
#include "platform/files/files.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_command_line.h"
#include "platform/sdl/sdl_settings.h"
#include "platform/settings/play_aids.h"
#include "support/temp_dir.h"

namespace {

// Takes the arguments by value so that the program name can go in front and each string can be
// passed as a writable char*. The pointers are collected after the insert, which may move the
// strings.
bool parse(std::vector<std::string> arguments, CommandLine& line, std::string& error) {
    arguments.insert(arguments.begin(), "steine");
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    // The array ends with a null pointer as main's argv does; the count passed on leaves it out.
    argv.push_back(nullptr);
    // getopt keeps its place in this global between calls, so without the reset a second parse in
    // the same process would start where the last one stopped.
    optind = 0;
    return parseCommandLine(static_cast<int>(arguments.size()), argv.data(), line, error);
}

TEST(SoundOptions, TheCommandLineTakesSoundVolumeAndColourMarks) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<bool> sound;
        std::optional<int> volume;
        std::optional<bool> colourMarks;
    };
    // An empty optional means the switch was not given, which differs from false or 0. The rows
    // cover both spellings, "--volume 0" and "--volume=100", and the last shows that a repeated
    // switch keeps its later value.
    const Case cases[] = {
        {{}, {}, {}, {}},
        {{"--sound", "no"}, false, {}, {}},
        {{"--sound=yes", "--volume", "0"}, true, 0, {}},
        {{"--volume=100", "--colour-marks", "yes"}, {}, 100, true},
        {{"--colour-marks", "no", "--sound", "no", "--sound", "yes"}, true, {}, false},
    };
    for (const Case& c : cases) {
        CommandLine line;
        std::string error;
        ASSERT_TRUE(parse(c.arguments, line, error)) << error;
        EXPECT_EQ(line.sound, c.sound);
        EXPECT_EQ(line.volume, c.volume);
        EXPECT_EQ(line.colourMarks, c.colourMarks);
    }
    // 101 and -1 lie just outside the range whose ends, 0 and 100, are accepted above.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--volume", "101"}, "--volume wants a whole number from 0 to 100, not '101'"},
        {{"--volume", "-1"}, "--volume wants a whole number from 0 to 100, not '-1'"},
        {{"--volume", "loud"}, "--volume wants a whole number from 0 to 100, not 'loud'"},
        {{"--sound", "off"}, "--sound wants yes or no, not 'off'"},
        {{"--colour-marks", "1"}, "--colour-marks wants yes or no, not '1'"},
    };
    for (const auto& [arguments, message] : refused) {
        CommandLine line;
        std::string error;
        EXPECT_FALSE(parse(arguments, line, error));
        EXPECT_EQ(error, message);
    }
    EXPECT_NE(commandLineHelp().find("--volume N"), std::string::npos);
}

TEST(SoundSettings, DefaultsKeptChoicesReadBackAndBadValuesIgnored) {
    TempDir dir;
    ScopedEnvironment environment;
    // With the settings looked up in an empty directory, the first load finds no file and has to
    // give the defaults.
    environment.set("XDG_CONFIG_HOME", dir.path.c_str());
    const WindowSettings defaults = loadSettings();
    EXPECT_TRUE(defaults.sound);
    EXPECT_EQ(defaults.volume, 60);
    EXPECT_FALSE(defaults.colourMarks);

    // Each value differs from its default, so a load that fell back to the defaults would fail the
    // checks below.
    WindowSettings chosen;
    chosen.sound = false;
    chosen.volume = 25;
    chosen.colourMarks = true;
    ASSERT_TRUE(saveSettings(chosen));
    const WindowSettings again = loadSettings();
    EXPECT_FALSE(again.sound);
    EXPECT_EQ(again.volume, 25);
    EXPECT_TRUE(again.colourMarks);

    // The temporary stream replaces the saved file and closes at the end of the statement, before
    // the load. A volume of 300 must give the default 60, neither the 25 saved before nor a value
    // clamped to 100.
    std::ofstream(dir.file("steine/steine.cfg")) << "volume = 300\nsound = maybe\n";
    testing::internal::CaptureStderr();
    const WindowSettings damaged = loadSettings();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(damaged.volume, 60);
    EXPECT_TRUE(damaged.sound);
}

// A sound file of a tenth of a second of a quiet square wave.
void writeTestSound(const std::string& path) {
    std::vector<unsigned char> bytes;
    // WAV numbers are stored low byte first: 2205, or 0x089D, becomes 9D 08.
    auto put16 = [&bytes](uint32_t v) {
        bytes.push_back(static_cast<unsigned char>(v));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    auto tag = [&bytes](const char* t) {
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(t[k]));
    };
    // 2205 samples at 22050 a second last 0.1 s and, at two bytes each, take 4410 bytes.
    const uint32_t count = 2205;
    tag("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data header, then the samples, 4446 in all.
    put32(36 + 2 * count);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    put16(1);
    put16(1);
    put32(22050);
    // Bytes per second: 22050 samples of 2 bytes.
    put32(44100);
    put16(2);
    put16(16);
    tag("data");
    put32(2 * count);
    // The sign flips every 50 samples, starting low. The cast keeps the two's complement bits, so
    // -2000 is stored as 0xF830.
    for (uint32_t k = 0; k < count; ++k) put16(static_cast<uint16_t>(k / 50 % 2 ? 2000 : -2000));
    writeBytes(path, bytes);
}

// Runs with SDL's dummy audio driver, which takes samples at the device's
// pace without a sound card.
TEST(SoundMixer, MixesOnlyWhileASoundPlays) {
    ScopedEnvironment environment;
    // Must be set before the sound starts, since SDL picks its driver when audio is initialised.
    environment.set("SDL_AUDIODRIVER", "dummy");
    TempDir data;
    writeTestSound(data.file("LAY1.WAV"));
    setFileDirectories(data.path, "");
    setSoundOn(true);
    setSoundVolume(60);
    sdlStartSound();
    ASSERT_FALSE(sdlSoundRunning());

    SDL_Delay(200);
    EXPECT_EQ(sdlSoundMixes(), 0u) << "no sound asked for: nothing mixed";

    platformPlaySound(Sound::LaidLow);
    EXPECT_TRUE(sdlSoundRunning());
    // A tenth of a second of sound, then the pause after it.
    for (int waited = 0; waited < 2000 && sdlSoundRunning(); waited += 10) SDL_Delay(10);
    EXPECT_FALSE(sdlSoundRunning()) << "still mixing after the sound ended";
    // The count is taken once the mixer has stopped; if it is unchanged after 300 ms, three times
    // the sound's length, nothing was mixed in between.
    const uint64_t mixed = sdlSoundMixes();
    EXPECT_GT(mixed, 0u);
    SDL_Delay(300);
    EXPECT_EQ(sdlSoundMixes(), mixed) << "mixing went on while nothing played";

    // A sound without its file plays nothing and starts nothing.
    platformPlaySound(Sound::Bonus);
    EXPECT_FALSE(sdlSoundRunning());
    sdlStopSound();
}

TEST(SoundMixer, WithoutADeviceTheGamePlaysOnSilentlyWithOneNote) {
    ScopedEnvironment environment;
    // SDL knows no driver of this name, so no audio device can be opened.
    environment.set("SDL_AUDIODRIVER", "no-such-driver");
    TempDir data;
    writeTestSound(data.file("LAY1.WAV"));
    setFileDirectories(data.path, "");
    setSoundOn(true);
    // Capturing begins before the start, so the note is caught whether starting or playing prints
    // it.
    testing::internal::CaptureStderr();
    sdlStartSound();
    platformPlaySound(Sound::LaidLow);
    // The second request would show up as a second line if the note were repeated, because the
    // whole output is compared.
    platformPlaySound(Sound::LaidLow);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "steine: no audio device; playing on without sound\n");
    EXPECT_FALSE(sdlSoundRunning());
    sdlStopSound();
}

}  // namespace
