// The browser's sound: the game's sound files read once from the data (the
// single-file build carries them) and handed to the page's Web Audio at
// each play, or else fetched by the page from the site's folder "sounds". The page starts its audio
// at the player's first click or key, as browsers require; the game never waits for it.
#include <array>
#include <vector>

#include "platform/settings/play_aids.h"
#include "platform/sound/wave_file.h"
#include "platform/web/web_backend.h"

namespace {

struct ReadSound {
    bool read = false;
    std::vector<int16_t> samples;
};
std::array<ReadSound, std::size(Sounds)> Read;

}  // namespace

void platformPlaySound(Sound sound) {
    if (!platformSoundOn() || platformSoundVolume() == 0) return;
    ReadSound& s = Read[static_cast<size_t>(sound)];
    if (!s.read) {
        s.samples = readSoundSamples(sound);
        s.read = true;
    }
    if (s.samples.empty()) {
        steine_page_play_sound_file(static_cast<int>(sound), soundFacts(sound).file,
                                    platformSoundVolume());
        return;
    }
    steine_page_play_sound(static_cast<int>(sound), s.samples.data(),
                           static_cast<int>(s.samples.size()), WaveRate, platformSoundVolume());
}

void platformSetSoundOn(bool on) {
    PlayerOptions options = platformOptions();
    options.soundOn = on;
    // Kept in the browser's store at once, as a change on the options screen is.
    if (!platformChangeOptions(options))
        platformReportProblem("the sound's setting could not be kept");
}
