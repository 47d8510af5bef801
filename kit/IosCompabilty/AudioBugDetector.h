#pragma once

#include <functional>
#include <memory>

#include "kit/OvUtils/Singleton/SingletonMono.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace OvKit {

// A probe for an audio system that stops advancing: now and then it plays a short, nearly
// silent clip and, when the source still says it is playing well after the clip's end, runs
// the reset callback. Counts unscaled time. Nothing creates it on this platform.
class AudioBugDetector final : public LoadableGameobject<AudioBugDetector> {
public:
    static constexpr float VOLUME = 0.01f;
    static constexpr float TIME_AFTER_SOUND = 0.3f;
    static constexpr float TIME_IDLE = 0.5f;
    static constexpr const char* ClipResource = "IosAudioFixer/sound.wav";

    Engine::AudioSource* Source() const { return src; }
    void Init(std::function<void()> soundResetCallback);
    void ResetTimer();

    Engine::AudioSource* src = nullptr;
    std::shared_ptr<const Engine::AudioClip> clip;
    // Seconds of unscaled time.
    float waitingTime = 1.0f;
    bool isInited = false;
    float timer = 5.0f;
    bool isIdle = false;

protected:
    void Update() override;

private:
    std::function<void()> _soundFixAction;
};

}  // namespace OvKit
