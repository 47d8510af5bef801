#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/RuntimeSystem.h"

namespace Engine {

class Runtime;

// The runtime's sound output: the backend every audio source plays through, and the master
// volume and mute over all of them.
class AudioSystem final : public RuntimeSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem() override;

    // The backend of a runtime's audio: the null one when the runtime is headless (SDL audio is
    // then never started), else SDL2_mixer on the default device, or the null one (logged) when
    // the device cannot be opened.
    static std::unique_ptr<IAudioBackend> OpenBackend(bool headless);
    // The current runtime's audio; nullptr without a runtime or when it has none.
    static AudioSystem* Current();

    IAudioBackend& Backend() { return *backend_; }

    // 0..1, over every source.
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    // Silences everything; sources go on playing unheard.
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);

    void BeginFrame() override;

private:
    void ApplyMaster();

    std::unique_ptr<IAudioBackend> backend_;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace Engine
