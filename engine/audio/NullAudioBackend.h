#pragma once

#include <unordered_map>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// Plays nothing but keeps time as a device would: a voice plays for its clip's length of
// unscaled time (forever when it loops). Tests read what would be heard.
class NullAudioBackend final : public IAudioBackend {
public:
    const char* Name() const override { return "null"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override { master_ = volume; }
    void Update(double unscaledTime) override;

    // What a test can check.
    int PlayCount() const { return plays_; }
    int PlayingCount() const;
    // The voice's volume times the master volume; 0 for a voice that is not playing.
    float Loudness(VoiceId voice) const;
    float MasterVolume() const { return master_; }
    // Seconds into the voice's clip.
    double Position(VoiceId voice) const;

private:
    struct Voice {
        double start = 0.0;
        double length = 0.0;
        float volume = 1.0f;
        bool loop = false;
    };

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    double now_ = 0.0;
    float master_ = 1.0f;
    int plays_ = 0;
};

}  // namespace Engine
