#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Sound data in memory: signed 16-bit PCM, mono or stereo (interleaved). Shared by the sources
// that play it; immutable once made.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    // Mono samples in -1..1 (clamped).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> mono, int sampleRate);
    // A WAV file. A missing or broken file is logged once and gives an empty clip, which plays
    // nothing.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::span<const std::int16_t> Samples() const { return samples_; }
    // Sample frames (one sample per channel each).
    std::size_t Frames() const { return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0; }
    // Seconds.
    float Length() const;
    bool Empty() const { return samples_.empty(); }
    // Unique for the process; the audio backends key their converted copies by it.
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::uint64_t id_;
};

}  // namespace Engine
