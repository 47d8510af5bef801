/*
 * Builds clips sample by sample: an oscillator gives the wave, Envelope shapes its loudness, and
 * AudioClip::FromSamples turns the floats into mono PCM. Tone and Click are special cases of
 * Sweep, while Notes mixes several shaped notes into one buffer. A new oscillator with the same
 * starting state serves each sound or note, which keeps the output repeatable.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Rounds to whole samples, so 0.03 s gives 1323. A negative duration gives 0 and thus an empty
// clip.
std::size_t FramesFor(float seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * SoundSynth::SampleRate)));
}

// Attack, exponential decay to about -40 dB at the end, and a 2 ms fade so the end does not click.
double Envelope(std::size_t i, std::size_t frames) {
    const double t = static_cast<double>(i) / SoundSynth::SampleRate;
    const double length = static_cast<double>(frames) / SoundSynth::SampleRate;
    // Sounds under 20 ms get a shorter attack, a quarter of their length, to leave time for the
    // decay: 10 ms has 2.5 ms of attack.
    const double attack = std::min(0.005, length * 0.25);
    // exp(-4.6) is about 0.01, which is the 40 dB drop. The lower bound on the divisor avoids
    // dividing by zero.
    double e = t < attack ? t / attack : std::exp(-4.6 * (t - attack) / std::max(1e-6, length - attack));
    const double left = length - t;
    if (left < 0.002) e *= std::max(0.0, left / 0.002);
    return e;
}

struct Oscillator {
    Waveform wave;
    double phase = 0.0;        // cycles
    std::uint32_t noise = 0x1234567u;

    double Next(double frequency) {
        double v = 0.0;
        switch (wave) {
            case Waveform::Sine: v = std::sin(TwoPi * phase); break;
            case Waveform::Square: v = phase < 0.5 ? 1.0 : -1.0; break;
            // Falls from 1 at phase 0 to -1 at phase 0.5, then rises again.
            case Waveform::Triangle: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
            case Waveform::Saw: v = 2.0 * phase - 1.0; break;
            case Waveform::Noise:
                noise = noise * 1664525u + 1013904223u;
                // The step above wraps modulo 2^32, and its low bits repeat after short periods,
                // so they are shifted out. The upper 24 bits over 2^23 give 0..2, moved to -1..1.
                v = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
                break;
        }
        phase += frequency / SoundSynth::SampleRate;
        // Keeps the phase in 0..1, as the wave formulas need. Adding up phase, rather than
        // computing it from time, avoids jumps while the pitch glides.
        phase -= std::floor(phase);
        return v;
    }
};

}  // namespace

std::shared_ptr<AudioClip> SoundSynth::Tone(std::string name, float frequencyHz, float seconds, Waveform wave,
                                            float volume) {
    return Sweep(std::move(name), frequencyHz, frequencyHz, seconds, wave, volume);
}

std::shared_ptr<AudioClip> SoundSynth::Sweep(std::string name, float fromHz, float toHz, float seconds, Waveform wave,
                                             float volume) {
    const std::size_t frames = FramesFor(seconds);
    std::vector<float> out(frames);
    Oscillator osc{wave};
    // The 1 Hz floor keeps the ratio below from dividing by zero.
    const double from = std::max(1.0f, fromHz);
    const double ratio = std::max(1.0f, toHz) / from;
    for (std::size_t i = 0; i < frames; ++i) {
        // Runs from 0 to exactly 1 at the last sample. Equal steps multiply the pitch by equal
        // factors, so a sweep from 440 to 880 Hz is at about 622 Hz halfway.
        const double u = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
        out[i] = static_cast<float>(osc.Next(from * std::pow(ratio, u)) * Envelope(i, frames) * volume);
    }
    return AudioClip::FromSamples(std::move(name), out, SampleRate);
}

std::shared_ptr<AudioClip> SoundSynth::Notes(std::string name, const std::vector<float>& frequenciesHz,
                                             float noteSeconds, Waveform wave, float volume) {
    const std::size_t step = FramesFor(noteSeconds);
    const std::size_t ring = step * 2;  // each note rings for two note lengths
    // The last note starts at step * (count - 1) and still needs its full ring: three notes with a
    // step of 100 take 200 + 200 = 400 samples.
    const std::size_t frames = frequenciesHz.empty() ? 0 : step * (frequenciesHz.size() - 1) + ring;
    std::vector<float> out(frames, 0.0f);
    for (std::size_t n = 0; n < frequenciesHz.size(); ++n) {
        Oscillator osc{wave};
        for (std::size_t i = 0; i < ring; ++i)
            out[n * step + i] += static_cast<float>(osc.Next(frequenciesHz[n]) * Envelope(i, ring) * volume);
    }
    // Overlapping notes may add up past the peak.
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    // One factor for the whole buffer keeps the balance between notes: a peak of 0.8 at volume 0.5
    // scales all by 0.625. Quieter results are not raised.
    if (peak > volume && peak > 0.0f)
        for (float& v : out) v *= volume / peak;
    return AudioClip::FromSamples(std::move(name), out, SampleRate);
}

std::shared_ptr<AudioClip> SoundSynth::Click(std::string name, float seconds, float volume) {
    // Noise does not depend on the phase, so the pitch given here has no effect on the sound.
    return Sweep(std::move(name), 1000.0f, 1000.0f, seconds, Waveform::Noise, volume);
}

}  // namespace Engine
