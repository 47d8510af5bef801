/*
 * A two-state timer drives the probe: at the end of the idle state Update plays the clip, and at
 * the end of the waiting state it tests the source and returns to idle. Init must run first, since
 * Update does nothing until then.
 */
#include "kit/IosCompabilty/AudioBugDetector.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace OvKit {

void AudioBugDetector::Init(std::function<void()> soundResetCallback) {
    _soundFixAction = std::move(soundResetCallback);
    src = &gameObject().AddComponent<Engine::AudioSource>();
    // A missing clip is logged by the loader and plays nothing, so the probe never fires.
    const auto file = Engine::Resources::Find(ClipResource);
    clip = Engine::AudioClip::Load(file ? *file : Engine::Resources::Root() / ClipResource);
    src->SetClip(clip);
    // A clip of 0.2 s gives a wait of 0.5 s, so a working source has stopped by the test.
    waitingTime = clip->Length() + TIME_AFTER_SOUND;
    isInited = true;
}

void AudioBugDetector::ResetTimer() {
    isIdle = true;
    timer = TIME_IDLE;
}

void AudioBugDetector::Update() {
    if (!isInited) return;
    if (timer > 0.0f) {
        timer -= Engine::Time::UnscaledDeltaTime();
        if (timer > 0.0f) return;
    }
    if (isIdle) {
        if (src) {
            src->Stop();
            src->SetVolume(VOLUME);
            src->Play();
        }
        timer = waitingTime;
        isIdle = false;
        return;
    }
    // The first test comes after the initial 5 s, before the probe has played anything; it mainly
    // leads into the idle state.
    if (src && src->IsPlaying() && _soundFixAction) _soundFixAction();
    ResetTimer();
}

}  // namespace OvKit
