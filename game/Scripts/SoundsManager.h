/*
 * Gives the game one place to play its effects, each through PlayAudioSource, which checks the
 * switch first. The switch is static, so it can be read and changed without a SoundsManager in the
 * scene, while the audio sources belong to the instance.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}

namespace Ricolith::Scripts {

// The game's effect sounds and the one sound switch, kept under the unprefixed "isSound"
// (1 = on, anything else off, absent on).
class SoundsManager final : public Engine::Component {
public:
    static inline SoundsManager* instance = nullptr;
    // Holds one listener: assigning another replaces the first. It is called on every set, even
    // when the value stays the same.
    static inline std::function<void()> OnSoundChanged;

    SoundsManager() {
        instance = this;
        DisableFrameCalls();
    }
    ~SoundsManager() override {
        // Only the current instance clears the pointer, so a replacement made earlier stays
        // reachable.
        if (instance == this) instance = nullptr;
    }

    static bool IsSoundEnabled();
    static void SetIsSoundEnabled(bool value);

    // A null source is skipped silently, so a scene may leave effects out.
    void PlayAudioSource(Engine::AudioSource* source);
    void PlayBounceAudio() { PlayAudioSource(bounceAudio); }
    void PlayBrickHitAudio() { PlayAudioSource(brickHitAudio); }
    void PlayButtonAudio() { PlayAudioSource(buttonAudio); }
    void PlayCoinAudio() { PlayAudioSource(coinAudio); }
    void PlayGameOverAudio() { PlayAudioSource(gameOverAudio); }
    void PlayLaserAudio() { PlayAudioSource(laserAudio); }
    void PlayPlusOneAudio() { PlayAudioSource(plusOneAudio); }
    void PlayNewRowAudio() { PlayAudioSource(newRowAudio); }

    // Scene data; any may be missing.
    Engine::AudioSource* bounceAudio = nullptr;
    Engine::AudioSource* brickHitAudio = nullptr;
    Engine::AudioSource* buttonAudio = nullptr;
    Engine::AudioSource* coinAudio = nullptr;
    Engine::AudioSource* gameOverAudio = nullptr;
    Engine::AudioSource* laserAudio = nullptr;
    Engine::AudioSource* plusOneAudio = nullptr;
    Engine::AudioSource* newRowAudio = nullptr;

private:
    static inline bool _isSound = true;
    // Until this is true, _isSound holds only its initial value, not the player's choice.
    static inline bool _isSoundCached = false;
};

}  // namespace Ricolith::Scripts
