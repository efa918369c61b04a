#include "datagen/sound_design.h"

#include <algorithm>
#include <cmath>

#include "datagen/canvas.h"

namespace {

// The timbres of the notes: partials over the fundamental, each with its
// share of the loudness.
enum class Timbre {
    Bell,  // a struck tone: strong fundamental, a bright octave and twelfth
    Wood,  // a short knock: fundamental and a quickly dying overtone
    Buzz,  // a dull refusal: odd partials, like a soft square
};

struct Note {
    double startMs;
    double lengthMs;
    double hertz;
    double loudness;  // 0..1
    Timbre timbre;
};

// The frequency of a note `semitones` above A4 (440 Hz), by repeated
// multiplication, so that no library routine decides the bytes.
double pitch(int semitones) {
    constexpr double Semitone = 1.0594630943592953;  // 2^(1/12)
    double hertz = 440.0;
    for (int k = 0; k < semitones; ++k) hertz *= Semitone;
    for (int k = 0; k > semitones; --k) hertz /= Semitone;
    return hertz;
}

// Named notes, in semitones from A4.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C7 = 27;
constexpr int G4 = -2, E4 = -5, C4 = -9, A3 = -12, F3 = -16;

// The loudness of a note `t` ms after its start: a 4 ms rise, then an
// exponential-like decay to nothing at its end (a falling square of the
// remaining share, which needs no exp()).
double envelope(double t, double length) {
    constexpr double Attack = 4.0;
    if (t < 0 || t >= length) return 0;
    if (t < Attack) return t / Attack;
    const double left = 1.0 - (t - Attack) / (length - Attack);
    return left * left;
}

double voice(Timbre timbre, double phase, double t, double length) {
    switch (timbre) {
        case Timbre::Bell:
            return 0.7 * sineOf(phase) + 0.2 * sineOf(2 * phase) + 0.1 * sineOf(3 * phase);
        case Timbre::Wood: {
            const double fade = std::max(0.0, 1.0 - t / (0.3 * length));
            return 0.8 * sineOf(phase) + 0.2 * fade * sineOf(2.76 * phase);
        }
        case Timbre::Buzz:
            return 0.6 * sineOf(phase) + 0.25 * sineOf(3 * phase) + 0.15 * sineOf(5 * phase);
    }
    return 0;
}

std::vector<int16_t> render(const std::vector<Note>& notes) {
    double endMs = 0;
    for (const Note& note : notes) endMs = std::max(endMs, note.startMs + note.lengthMs);
    const auto count = static_cast<size_t>(endMs * SoundRate / 1000.0) + 1;
    std::vector<double> mix(count, 0.0);
    for (const Note& note : notes) {
        const auto first = static_cast<size_t>(note.startMs * SoundRate / 1000.0);
        const auto length = static_cast<size_t>(note.lengthMs * SoundRate / 1000.0);
        for (size_t k = 0; k < length && first + k < count; ++k) {
            const double t = 1000.0 * static_cast<double>(k) / SoundRate;
            const double phase = 2 * Pi * note.hertz * static_cast<double>(k) / SoundRate;
            mix[first + k] += note.loudness * envelope(t, note.lengthMs) *
                              voice(note.timbre, phase, t, note.lengthMs);
        }
    }
    // Three quarters of full scale at the loudest, so that a few effects
    // over each other rarely clip in the player's mixer.
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? 0.75 * 32767 / peak : 0;
    std::vector<int16_t> samples(count);
    for (size_t k = 0; k < count; ++k) {
        samples[k] =
            static_cast<int16_t>(std::lround(std::clamp(mix[k] * scale, -32767.0, 32767.0)));
    }
    return samples;
}

// A stone laid: a wooden knock with a bell note above it, the bell higher
// the more the stone scored.
std::vector<Note> laid(int bell, double loudness) {
    return {{0, 60, pitch(A3), 0.6, Timbre::Wood}, {8, 180, pitch(bell), loudness, Timbre::Bell}};
}

void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(tag[k]));
}

}  // namespace

std::vector<int16_t> designSound(Sound sound) {
    switch (sound) {
        case Sound::LaidLow:
            return render(laid(E5, 0.35));
        case Sound::LaidMiddle:
            return render(laid(G5, 0.45));
        case Sound::LaidHigh:
            return render(laid(C6, 0.55));
        case Sound::LaidTop:
            return render({{0, 60, pitch(A3), 0.6, Timbre::Wood},
                           {8, 200, pitch(E6), 0.55, Timbre::Bell},
                           {70, 260, pitch(G6), 0.5, Timbre::Bell}});
        case Sound::Refused:
            return render({{0, 110, pitch(F3), 0.8, Timbre::Buzz},
                           {120, 160, pitch(F3 - 1), 0.8, Timbre::Buzz}});
        case Sound::Bonus:
            return render({{0, 140, pitch(C5), 0.5, Timbre::Bell},
                           {90, 140, pitch(E5), 0.5, Timbre::Bell},
                           {180, 140, pitch(G5), 0.5, Timbre::Bell},
                           {270, 380, pitch(C6), 0.6, Timbre::Bell}});
        case Sound::Superscore:
            return render({{0, 120, pitch(C5), 0.5, Timbre::Bell},
                           {70, 120, pitch(E5), 0.5, Timbre::Bell},
                           {140, 120, pitch(G5), 0.5, Timbre::Bell},
                           {210, 120, pitch(C6), 0.5, Timbre::Bell},
                           {280, 120, pitch(E6), 0.5, Timbre::Bell},
                           {350, 120, pitch(G6), 0.5, Timbre::Bell},
                           {420, 700, pitch(C7), 0.6, Timbre::Bell},
                           {420, 700, pitch(C6), 0.4, Timbre::Bell}});
        case Sound::Blocked:
            return render({{0, 260, pitch(E4), 0.6, Timbre::Bell},
                           {250, 260, pitch(C4), 0.6, Timbre::Bell},
                           {500, 600, pitch(A3), 0.7, Timbre::Buzz}});
        case Sound::Cleared:
            return render({{0, 180, pitch(G4), 0.5, Timbre::Bell},
                           {150, 180, pitch(C5), 0.5, Timbre::Bell},
                           {300, 180, pitch(E5), 0.5, Timbre::Bell},
                           {450, 700, pitch(C6), 0.6, Timbre::Bell},
                           {450, 700, pitch(G5), 0.4, Timbre::Bell},
                           {450, 700, pitch(E5), 0.3, Timbre::Bell}});
        case Sound::MenuChoice:
            return render(
                {{0, 70, pitch(D5), 0.5, Timbre::Wood}, {30, 90, pitch(A5), 0.3, Timbre::Bell}});
    }
    return {};
}

std::vector<uint8_t> encodeWave(const std::vector<int16_t>& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // one channel
    put32(out, SoundRate);
    put32(out, SoundRate * 2);  // bytes a second
    put16(out, 2);              // bytes a sample
    put16(out, 16);             // bits a sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t sample : samples) put16(out, static_cast<uint16_t>(sample));
    return out;
}
