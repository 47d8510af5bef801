/*
 * Reads the sound switch from the preferences once, keeps it in memory and lets a source play only
 * while it is on.
 */
#include "game/Scripts/SoundsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Ricolith::Scripts {

bool SoundsManager::IsSoundEnabled() {
    if (_isSoundCached) return _isSound;
    _isSoundCached = true;
    _isSound = Engine::PlayerPrefs::GetInt("isSound", 1) == 1;
    return _isSound;
}

void SoundsManager::SetIsSoundEnabled(bool value) {
    // The cached flag can stay unset: a first read finds the value stored here.
    _isSound = value;
    Engine::PlayerPrefs::SetInt("isSound", value ? 1 : 0);
    if (OnSoundChanged) OnSoundChanged();
}

void SoundsManager::PlayAudioSource(Engine::AudioSource* source) {
    if (source && IsSoundEnabled()) source->Play();
}

}  // namespace Ricolith::Scripts
