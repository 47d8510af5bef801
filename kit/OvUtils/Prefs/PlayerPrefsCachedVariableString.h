#pragma once

#include <optional>
#include <string>

#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableBase.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kindral::Utils::Prefs {

// A text that may be missing: a missing default stays missing until the first Set, and a Set
// while nothing is cached always writes. Setting no text stores the empty text (the store has
// no missing text).
class PlayerPrefsCachedVariableString : public PlayerPrefsCachedVariableBase<std::optional<std::string>> {
public:
    PlayerPrefsCachedVariableString(std::string key, std::optional<std::string> defaultValue);

protected:
    std::optional<std::string> LoadFromCache(const std::string& key,
                                             const std::optional<std::string>& defaultValue) override;
    void SaveToCache(const std::string& key, const std::optional<std::string>& value) override;
};

inline PlayerPrefsCachedVariableString::PlayerPrefsCachedVariableString(std::string key_,
                                                                        std::optional<std::string> defaultValue)
    : PlayerPrefsCachedVariableBase(std::move(key_)) {
    cachedValue = LoadFromCache(key, defaultValue);
}

inline std::optional<std::string> PlayerPrefsCachedVariableString::LoadFromCache(
    const std::string& key_, const std::optional<std::string>& defaultValue) {
    if (!Engine::PlayerPrefs::HasKey(key_)) return defaultValue;
    // An entry of another kind reads as the default.
    return Engine::PlayerPrefs::GetString(key_, defaultValue.value_or(std::string()));
}

inline void PlayerPrefsCachedVariableString::SaveToCache(const std::string& key_,
                                                         const std::optional<std::string>& value) {
    Engine::PlayerPrefs::SetString(key_, value.value_or(std::string()));
    Engine::PlayerPrefs::Save();
}

}  // namespace Kindral::Utils::Prefs
