#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

// One playing instance of a clip; 0 is none.
using VoiceId = std::uint64_t;

// Where sound goes: SDL2_mixer on a device, or nothing (headless runs and tests). Volumes are
// 0..1; a voice's volume is multiplied by the master volume. Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual const char* Name() const = 0;

    // Starts the clip from its beginning; 0 when it cannot play (empty clip, no free channel).
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once the voice has ended, was stopped, or is unknown.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Once a frame, with the seconds of unscaled time.
    virtual void Update(double /*unscaledTime*/) {}
};

}  // namespace Engine
