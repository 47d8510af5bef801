#pragma once

#include <string>

#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableBase.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kindral::Utils::Prefs {

class PlayerPrefsCachedVariableFloat : public PlayerPrefsCachedVariableBase<float> {
public:
    PlayerPrefsCachedVariableFloat(std::string key, float defaultValue);

protected:
    float LoadFromCache(const std::string& key, const float& defaultValue) override;
    void SaveToCache(const std::string& key, const float& value) override;
};

inline PlayerPrefsCachedVariableFloat::PlayerPrefsCachedVariableFloat(std::string key_, float defaultValue)
    : PlayerPrefsCachedVariableBase(std::move(key_)) {
    cachedValue = LoadFromCache(key, defaultValue);
}

inline float PlayerPrefsCachedVariableFloat::LoadFromCache(const std::string& key_, const float& defaultValue) {
    return Engine::PlayerPrefs::GetFloat(key_, defaultValue);
}

inline void PlayerPrefsCachedVariableFloat::SaveToCache(const std::string& key_, const float& value) {
    Engine::PlayerPrefs::SetFloat(key_, value);
    Engine::PlayerPrefs::Save();
}

}  // namespace Kindral::Utils::Prefs
