#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays one clip at a time on its object. Play starts the clip from the beginning, cutting
// short the sound it is playing, so a source never overlaps itself. Disabling or destroying
// the source stops it.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Stops what plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Silent while muted, but it plays on.
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Takes effect at the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays whenever the component is enabled. Off unless set.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Nothing without a clip; logged and ignored on a source that is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_ = 0;
};

}  // namespace Engine
