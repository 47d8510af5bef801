/*
 * Owns the backend that sources play through and passes it the master volume and, once a frame,
 * the unscaled time.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend) : backend_(std::move(backend)) {
    // Backend() dereferences the pointer unchecked, so a null argument is replaced here.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    // Sets the backend's clock before a voice can start. Otherwise, with the time at 50 s, a voice
    // played before the first frame would be stamped 0 and seem 50 s old at the next update.
    backend_->Update(Time::UnscaledTime());
}

AudioSystem::~AudioSystem() = default;

std::unique_ptr<IAudioBackend> AudioSystem::OpenBackend(bool headless) {
    std::unique_ptr<IAudioBackend> backend;
    if (!headless) backend = MixerAudioBackend::Open();
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    Log::Info("Audio: {}", backend->Name());
    return backend;
}

AudioSystem* AudioSystem::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyMaster();
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMaster();
}

// Muting leaves masterVolume_ alone, so unmuting brings the set volume back.
void AudioSystem::ApplyMaster() { backend_->SetMasterVolume(muted_ ? 0.0f : masterVolume_); }

void AudioSystem::BeginFrame() { backend_->Update(Time::UnscaledTime()); }

}  // namespace Engine
