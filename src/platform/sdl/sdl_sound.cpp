// The desktop's sound: one audio device with a small mixer of a few voices.
// A sound asked for takes a free voice (or the one nearest its end) and the
// call returns at once. The device runs only while something plays: when the
// last voice has ended, a timer pauses it, so an idle game mixes nothing.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/settings/play_aids.h"
#include "platform/sound/wave_file.h"

namespace {

constexpr int VoiceCount = 4;
constexpr Uint16 BufferSamples = 512;  // 23 ms at 22050 Hz
// How long after the end of the last voice the device is paused: a few
// buffers, so that what is queued still reaches the speaker.
constexpr Uint32 PauseAfterMs = 100;

struct Voice {
    const std::vector<int16_t>* samples = nullptr;  // nullptr: free
    size_t at = 0;
};

struct SoundState {
    SDL_AudioDeviceID device = 0;
    bool tried = false;  // the device was asked for once
    std::array<std::vector<int16_t>, std::size(Sounds)> samples;
    std::array<Voice, VoiceCount> voices;  // under the device's lock
    int volume = 60;                       // under the device's lock
    SDL_TimerID pauseTimer = 0;
    std::atomic<uint64_t> mixes{0};
};

SoundState State;

void mix(void*, Uint8* stream, int bytes) {
    State.mixes.fetch_add(1, std::memory_order_relaxed);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const size_t count = static_cast<size_t>(bytes) / 2;
    std::array<int32_t, BufferSamples> sum{};
    const size_t n = std::min(count, sum.size());
    for (Voice& voice : State.voices) {
        if (voice.samples == nullptr) continue;
        const std::vector<int16_t>& samples = *voice.samples;
        const size_t take = std::min(n, samples.size() - voice.at);
        for (size_t k = 0; k < take; ++k) sum[k] += samples[voice.at + k];
        voice.at += take;
        if (voice.at >= samples.size()) voice.samples = nullptr;
    }
    for (size_t k = 0; k < count; ++k) {
        const int32_t v = k < n ? sum[k] * State.volume / 100 : 0;
        out[k] = static_cast<int16_t>(std::clamp(v, -32768, 32767));
    }
}

bool anyVoicePlays() {
    return std::any_of(State.voices.begin(), State.voices.end(),
                       [](const Voice& voice) { return voice.samples != nullptr; });
}

// The timer's check: pauses the device once every voice has ended, or
// looks again a little later.
Uint32 pauseWhenQuiet(Uint32, void*) {
    SDL_LockAudioDevice(State.device);
    const bool plays = anyVoicePlays();
    if (!plays) {
        SDL_PauseAudioDevice(State.device, 1);
        State.pauseTimer = 0;
    }
    SDL_UnlockAudioDevice(State.device);
    return plays ? PauseAfterMs : 0;
}

void openDevice() {
    State.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0) {
        platformReportProblem("no audio device; playing on without sound");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = WaveRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BufferSamples;
    want.callback = mix;
    SDL_AudioSpec have{};
    State.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (State.device == 0) {
        platformReportProblem("no audio device; playing on without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    for (const SoundFacts& sound : Sounds) {
        State.samples[static_cast<size_t>(sound.sound)] = readSoundSamples(sound.sound);
    }
}

}  // namespace

void sdlStartSound() {
    if (platformSoundOn() && !State.tried) openDevice();
}

void sdlStopSound() {
    State.tried = false;
    if (State.device == 0) return;
    if (State.pauseTimer != 0) SDL_RemoveTimer(State.pauseTimer);
    SDL_CloseAudioDevice(State.device);
    State.voices = {};
    State.device = 0;
    State.pauseTimer = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void platformPlaySound(Sound sound) {
    if (!platformSoundOn()) return;
    // Sound switched on after the start (the options screen) opens the
    // device at its first sound.
    if (!State.tried) openDevice();
    if (State.device == 0) return;
    const std::vector<int16_t>& samples = State.samples[static_cast<size_t>(sound)];
    if (samples.empty() || platformSoundVolume() == 0) return;
    SDL_LockAudioDevice(State.device);
    // A free voice, else the one closest to its end.
    Voice* chosen = &State.voices[0];
    for (Voice& voice : State.voices) {
        if (voice.samples == nullptr) {
            chosen = &voice;
            break;
        }
        if (voice.samples->size() - voice.at < chosen->samples->size() - chosen->at) {
            chosen = &voice;
        }
    }
    *chosen = {&samples, 0};
    State.volume = platformSoundVolume();
    if (State.pauseTimer == 0)
        State.pauseTimer = SDL_AddTimer(PauseAfterMs, pauseWhenQuiet, nullptr);
    SDL_PauseAudioDevice(State.device, 0);
    SDL_UnlockAudioDevice(State.device);
}

void platformSetSoundOn(bool on) {
    PlayerOptions options = platformOptions();
    options.soundOn = on;
    // Kept at once, as a change on the options screen is.
    if (!platformChangeOptions(options))
        platformReportProblem("the sound's setting could not be kept");
    if (on && !State.tried) openDevice();
}

uint64_t sdlSoundMixes() {
    return State.mixes.load(std::memory_order_relaxed);
}

bool sdlSoundRunning() {
    return State.device != 0 && SDL_GetAudioDeviceStatus(State.device) == SDL_AUDIO_PLAYING;
}
