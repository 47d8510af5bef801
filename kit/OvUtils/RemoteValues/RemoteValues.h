#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/prefs/PlayerPrefs.h"
#include "kit/OvUtils/RemoteValues/IRemoteValueSource.h"
#include "sdk/RemoteConfig/RemoteValueText.h"

namespace OvKit {

// The kit's access to remote configuration through the installed source. Without a source
// nothing is ever updated: every read gives its cached value or its code default and the
// readiness queues keep their actions.
class RemoteValues {
public:
    // Not owned; nullptr removes the source.
    static void SetSource(IRemoteValueSource* source);
    static IRemoteValueSource* Source();

    static bool IsUpdated();
    static std::int64_t FetchStamp();
    static bool IsServicesReady();

    // At once when remote configuration is updated; else kept, first in first out, and run on
    // the first frame at which it is.
    static void ExecuteWhenInited(std::function<void()> action);
    // The same gate for the app-services SDK's start-up.
    static void ExecuteOnServicesReady(std::function<void()> action);

    // The fetched value, or defaultValue while the key has only its default. Numbers that do not
    // parse read as 0 (a "," in a float reads as "."); a bool reads "true"/"1" as true and
    // "false"/"0" as false, anything else as the default.
    template <class T>
    static T GetValue(const std::string& key, T defaultValue);
};

// A remote value read with a fallback that survives restarts: the fetched value once remote
// configuration is updated (then kept under key + "_cached"), else the value cached by an
// earlier run, else the code default. Reading never waits and never fails.
template <class T>
class RemoteCachedValue {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>);

public:
    RemoteCachedValue(std::string key, T defaultValue)
        : key_(std::move(key)), prefKey_(key_ + "_cached"), default_(std::move(defaultValue)) {}

    const std::string& Key() const { return key_; }
    const T& DefaultValue() const { return default_; }
    bool IsDefault() const { return isDefault_; }

    T Value() {
        if (RemoteValues::IsUpdated() && (!taken_ || takenStamp_ != RemoteValues::FetchStamp())) {
            const bool fetched = RemoteValues::Source() && RemoteValues::Source()->FetchedText(key_).has_value();
            value_ = RemoteValues::GetValue<T>(key_, default_);
            isDefault_ = !fetched;
            takenStamp_ = RemoteValues::FetchStamp();
            taken_ = true;
            Store(value_);
        }
        if (taken_) return value_;
        if (Engine::PlayerPrefs::HasKey(prefKey_)) return Stored();
        return default_;
    }

private:
    void Store(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) Engine::PlayerPrefs::SetInt(prefKey_, value ? 1 : 0);
        else if constexpr (std::is_same_v<T, int>) Engine::PlayerPrefs::SetInt(prefKey_, value);
        else if constexpr (std::is_same_v<T, float>) Engine::PlayerPrefs::SetFloat(prefKey_, value);
        else Engine::PlayerPrefs::SetString(prefKey_, value);
    }
    T Stored() const {
        if constexpr (std::is_same_v<T, bool>) return Engine::PlayerPrefs::GetInt(prefKey_, 0) == 1;
        else if constexpr (std::is_same_v<T, int>) return Engine::PlayerPrefs::GetInt(prefKey_, default_);
        else if constexpr (std::is_same_v<T, float>) return Engine::PlayerPrefs::GetFloat(prefKey_, default_);
        else return Engine::PlayerPrefs::GetString(prefKey_, default_);
    }

    std::string key_;
    std::string prefKey_;
    T default_;
    T value_{};
    bool taken_ = false;
    bool isDefault_ = true;
    std::int64_t takenStamp_ = 0;
};

template <class T>
T RemoteValues::GetValue(const std::string& key, T defaultValue) {
    IRemoteValueSource* source = Source();
    if (!source) return defaultValue;
    const std::optional<std::string> text = source->FetchedText(key);
    if (!text) return defaultValue;
    if constexpr (std::is_same_v<T, std::string>) {
        return *text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (*text == "true" || *text == "1") return true;
        if (*text == "false" || *text == "0") return false;
        return defaultValue;
    } else if constexpr (std::is_same_v<T, int>) {
        return MorvaneSDK::RemoteConfig::RemoteValueText::ParseInt(*text).value_or(0);
    } else {
        return MorvaneSDK::RemoteConfig::RemoteValueText::ParseFloat(*text).value_or(0.0f);
    }
}

}  // namespace OvKit
