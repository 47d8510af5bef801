#pragma once

#include <cstdint>
#include <string>

#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableBase.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kindral::Utils::Prefs {

class PlayerPrefsCachedVariableInt : public PlayerPrefsCachedVariableBase<std::int32_t> {
public:
    PlayerPrefsCachedVariableInt(std::string key, std::int32_t defaultValue);

    // Add or subtract one (wrapping at the ends of the 32-bit range), then always write and
    // flush; answer the new value.
    std::int32_t Inc();
    std::int32_t Dec();

protected:
    std::int32_t LoadFromCache(const std::string& key, const std::int32_t& defaultValue) override;
    void SaveToCache(const std::string& key, const std::int32_t& value) override;
};

inline PlayerPrefsCachedVariableInt::PlayerPrefsCachedVariableInt(std::string key_, std::int32_t defaultValue)
    : PlayerPrefsCachedVariableBase(std::move(key_)) {
    cachedValue = LoadFromCache(key, defaultValue);
}

inline std::int32_t PlayerPrefsCachedVariableInt::Inc() {
    cachedValue = Engine::Mathf::WrappingAdd(cachedValue, 1);
    SaveToCache(key, cachedValue);
    return cachedValue;
}

inline std::int32_t PlayerPrefsCachedVariableInt::Dec() {
    cachedValue = Engine::Mathf::WrappingSub(cachedValue, 1);
    SaveToCache(key, cachedValue);
    return cachedValue;
}

inline std::int32_t PlayerPrefsCachedVariableInt::LoadFromCache(const std::string& key_,
                                                                const std::int32_t& defaultValue) {
    return Engine::PlayerPrefs::GetInt(key_, defaultValue);
}

inline void PlayerPrefsCachedVariableInt::SaveToCache(const std::string& key_, const std::int32_t& value) {
    Engine::PlayerPrefs::SetInt(key_, value);
    Engine::PlayerPrefs::Save();
}

}  // namespace Kindral::Utils::Prefs
