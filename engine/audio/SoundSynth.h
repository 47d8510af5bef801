#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Short effect sounds made in code, so that the game ships no audio files. Every sound has a
// 5 ms attack, an exponential decay over its length and a short fade at its end; the same
// arguments always give the same samples. Volume is the peak, 0..1.
class SoundSynth {
public:
    static constexpr int SampleRate = 44100;

    static std::shared_ptr<AudioClip> Tone(std::string name, float frequencyHz, float seconds,
                                           Waveform wave = Waveform::Sine, float volume = 0.5f);
    // A glide from one pitch to another (exponential in pitch).
    static std::shared_ptr<AudioClip> Sweep(std::string name, float fromHz, float toHz, float seconds,
                                            Waveform wave = Waveform::Sine, float volume = 0.5f);
    // Notes one after another, each ringing on under the next, as a chime does.
    static std::shared_ptr<AudioClip> Notes(std::string name, const std::vector<float>& frequenciesHz,
                                            float noteSeconds, Waveform wave = Waveform::Sine, float volume = 0.5f);
    // A short burst of noise.
    static std::shared_ptr<AudioClip> Click(std::string name, float seconds = 0.03f, float volume = 0.5f);
};

}  // namespace Engine
