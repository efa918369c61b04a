// The headless backend's sound: nothing is heard; each sound the game asks
// for is recorded with the virtual time, so that tests see which one plays
// when. A run configured without an audio device plays nothing and says so
// once, as the desktop does.
#include "platform/headless/headless_state.h"
#include "platform/settings/play_aids.h"

void platformPlaySound(Sound sound) {
    if (!platformSoundOn()) return;
    if (!Machine.Config.audioDevice) {
        if (!Machine.NoAudioNoted) {
            Machine.NoAudioNoted = true;
            platformReportProblem("no audio device; playing on without sound");
        }
        return;
    }
    // Play allocates nothing: the record has its room from the start and
    // keeps the first HeadlessSoundRecords sounds of a run.
    if (Machine.SoundsPlayed.size() < HeadlessSoundRecords) {
        Machine.SoundsPlayed.push_back({sound, Machine.VirtualMs});
    }
}

void platformSetSoundOn(bool on) {
    PlayerOptions options = platformOptions();
    options.soundOn = on;
    // Kept at once (recorded as a write), as a change on the options screen is.
    if (!platformChangeOptions(options))
        platformReportProblem("the sound's setting could not be kept");
}

const std::vector<PlayedSound>& headlessSoundsPlayed() {
    return Machine.SoundsPlayed;
}
