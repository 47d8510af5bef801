#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// Sound through SDL2_mixer on the default audio device: each voice takes a mixer channel, and
// each clip is converted to the device's format once, on its first play.
class MixerAudioBackend final : public IAudioBackend {
public:
    // Opens the audio device; nullptr (and one log line) when it cannot.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* Name() const override { return "SDL2_mixer"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override;
    void Update(double unscaledTime) override;

private:
    MixerAudioBackend(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    struct Converted {
        std::vector<std::uint8_t> bytes;  // owned here: the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };

    int frequency_;
    std::uint16_t format_;
    int channels_;
    // Kept until the device closes, by clip id (ids are never reused).
    std::unordered_map<std::uint64_t, Converted> chunks_;
    std::vector<VoiceId> channelVoice_;  // by mixer channel: the voice that last started there
    std::unordered_map<VoiceId, int> voiceChannel_;
    VoiceId next_ = 1;
};

}  // namespace Engine
