/*
 * Drives one backend voice for a component. Play keeps the voice id that the volume, mute and stop
 * calls later act on; 0 means there is no voice. The backend is looked up through the current
 * runtime for each call instead of being stored, so without an audio system these calls reach no
 * device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {
IAudioBackend* Backend() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? &audio->Backend() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stops before the swap, so that voice_ never refers to a sound of the previous clip.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // clamp passes NaN through, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (IAudioBackend* backend = voice_ ? Backend() : nullptr) backend->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (IAudioBackend* backend = voice_ ? Backend() : nullptr) backend->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play the sound '{}' on '{}': the audio source is not active", clip_->Name(),
                     gameObject().Name());
        return;
    }
    IAudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->Stop(voice_);
    voice_ = backend->Play(*clip_, EffectiveVolume(), loop_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    // The id is cleared below even when no backend is left to tell.
    if (IAudioBackend* backend = Backend()) backend->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    // voice_ stays set after a sound ends by itself, so a nonzero id is not enough and the backend
    // has to be asked.
    if (!voice_) return false;
    Runtime* runtime = Runtime::TryCurrent();
    AudioSystem* audio = runtime ? runtime->GetSystem<AudioSystem>() : nullptr;
    return audio && audio->Backend().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
