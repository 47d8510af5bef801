#pragma once

#include <string>

#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableBase.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kindral::Utils::Prefs {

// Stored as an int entry, 1 for true and 0 for false; any stored int greater than 0 reads true.
class PlayerPrefsCachedVariableBool : public PlayerPrefsCachedVariableBase<bool> {
public:
    PlayerPrefsCachedVariableBool(std::string key, bool defaultValue);

protected:
    bool LoadFromCache(const std::string& key, const bool& defaultValue) override;
    void SaveToCache(const std::string& key, const bool& value) override;
};

inline PlayerPrefsCachedVariableBool::PlayerPrefsCachedVariableBool(std::string key_, bool defaultValue)
    : PlayerPrefsCachedVariableBase(std::move(key_)) {
    cachedValue = LoadFromCache(key, defaultValue);
}

inline bool PlayerPrefsCachedVariableBool::LoadFromCache(const std::string& key_, const bool& defaultValue) {
    return Engine::PlayerPrefs::GetInt(key_, defaultValue ? 1 : 0) > 0;
}

inline void PlayerPrefsCachedVariableBool::SaveToCache(const std::string& key_, const bool& value) {
    Engine::PlayerPrefs::SetInt(key_, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

}  // namespace Kindral::Utils::Prefs
