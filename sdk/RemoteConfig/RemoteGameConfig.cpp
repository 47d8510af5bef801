/*
 * Fills the config's settings and its lists of typed variables, first from saved preferences and
 * later from the remote service. from_json loads the asset's own values and calls OnEnable, which
 * reads the preferences over them. Init then switches the source by setting _initialized, reads
 * everything again and tells the listeners. Each value read from the service is also saved, so a
 * later OnEnable starts from it.
 */
#include "sdk/RemoteConfig/RemoteGameConfig.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/AppServices/RemoteConfig.h"
#include "sdk/RemoteConfig/RemoteValueText.h"

namespace MorvaneSDK::RemoteConfig {

// The default counts only before Init, when no preference is saved under the key. Afterwards the
// service's answer replaces it, and an int or float text that does not parse gives 0.
template <class T>
    requires(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
             std::is_same_v<T, std::string>)
T RemoteGameConfig::GetValue(const std::string& variableName, T defaultValue) {
    using Engine::PlayerPrefs;
    const std::string key = PrefsPrefix + variableName;
    if (!_initialized) {
        if constexpr (std::is_same_v<T, bool>) return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) > 0;
        else if constexpr (std::is_same_v<T, int>) return PlayerPrefs::GetInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>) return PlayerPrefs::GetFloat(key, defaultValue);
        else return PlayerPrefs::GetString(key, defaultValue);
    }
    // Whatever the SDK holds now, fetched or not: a key it lacks gives the empty text.
    const Platform::AppServices::ConfigValue remote =
        Platform::AppServices::RemoteConfig::DefaultInstance().GetValue(variableName);
    if constexpr (std::is_same_v<T, bool>) {
        // BooleanValue throws on a text that is no boolean. Init catches that, and the values
        // ReadValues has not yet reached keep what they had.
        const bool value = remote.BooleanValue();
        PlayerPrefs::SetInt(key, value ? 1 : 0);
        return value;
    } else if constexpr (std::is_same_v<T, int>) {
        const int value = RemoteValueText::ParseInt(remote.StringValue()).value_or(0);
        PlayerPrefs::SetInt(key, value);
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        const float value = RemoteValueText::ParseFloat(remote.StringValue()).value_or(0.0f);
        PlayerPrefs::SetFloat(key, value);
        return value;
    } else {
        PlayerPrefs::SetString(key, remote.StringValue());
        return remote.StringValue();
    }
}

// The template's body is visible only in this source file, so callers elsewhere link against these
// four instantiations.
template bool RemoteGameConfig::GetValue<bool>(const std::string&, bool);
template int RemoteGameConfig::GetValue<int>(const std::string&, int);
template float RemoteGameConfig::GetValue<float>(const std::string&, float);
template std::string RemoteGameConfig::GetValue<std::string>(const std::string&, std::string);

// Passes each variable's present value as the default and writes the result back, so before Init a
// key with no saved preference leaves a plain variable as it was. An unset optional text is read
// with the empty text as its default.
template <class TDesc>
void RemoteGameConfig::ReadList(std::vector<TDesc>& descriptors) {
    for (const TDesc& descriptor : descriptors) {
        auto* variable = descriptor.Variable();
        if (!variable) {
            Engine::Log::Warning("[RemoteGameConfigBase][ReadValues] '{}' has no variable; skipped", descriptor.Name());
            continue;
        }
        using Value = std::decay_t<decltype(variable->Value())>;
        if constexpr (std::is_same_v<Value, std::optional<std::string>>)
            variable->Value(GetValue<std::string>(descriptor.Name(), variable->Value().value_or(std::string())));
        else
            variable->Value(GetValue<Value>(descriptor.Name(), variable->Value()));
    }
}

void RemoteGameConfig::ReadValues() {
    Engine::Log::Info("[RemoteGameConfigBase][ReadValues] initialized: {0}", _initialized ? "True" : "False");
    _balanceId = GetValue<std::string>("level_balance_id", _balanceId);
    _gameAnalyticsEnabled = GetValue<bool>("game_analytics_enabled", _gameAnalyticsEnabled);
    _krWelcomeRewardEnabled = GetValue<bool>("kr_welcome_reward_enabled", _krWelcomeRewardEnabled);
    _apiBaseUrl = GetValue<std::string>("kr_api_base_url", _apiBaseUrl);
    ReadList(floatVariables);
    ReadList(stringVariables);
    ReadList(intVariables);
    ReadList(booleanVariables);
}

void RemoteGameConfig::Init() {
    Engine::Log::Info("[RemoteGameConfigBase][Init]");
    if (_initialized) return;
    // Set before the read because GetValue chooses its source by this flag. It stays set if the
    // read throws, so a repeated Init does nothing until OnEnable or OnDisable clears it.
    _initialized = true;
    try {
        ReadValues();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[RemoteGameConfigBase][Init] ") + e.what());
    }
    Engine::Log::Info("[RemoteGameConfigBase][Init] complete");
    // Listeners are called even after a failed read, and may then see a mix of new and earlier
    // values.
    _changed.Invoke();
}

void RemoteGameConfig::AddListener(const Engine::Action& callback) {
    _changed.Add(callback);
    // A listener added after Init has missed the call there, so it is called at once; it also
    // stays registered for a later Init.
    if (_initialized && callback) callback();
}

void RemoteGameConfig::RemoveListener(const Engine::Action& callback) { _changed.Remove(callback); }

void RemoteGameConfig::OnEnable() {
    // Cleared first so that GetValue reads the preferences, not the service.
    _initialized = false;
    try {
        ReadValues();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[RemoteGameConfigBase][OnRemoteConfigReady] ") + e.what());
    }
}

void RemoteGameConfig::OnDisable() { _initialized = false; }

namespace {

template <class TDesc>
void ReadDescriptors(const Engine::Json& j, const char* member, std::vector<TDesc>& list) {
    auto it = j.find(member);
    // A member that is absent or no array leaves the list as it was, while an empty array clears
    // it.
    if (it == j.end() || !it->is_array()) return;
    list.clear();
    for (const Engine::Json& entry : *it) {
        TDesc descriptor;
        Engine::JsonUtil::ReadMember(entry, "name", descriptor.name);
        std::string variable;
        Engine::JsonUtil::ReadMember(entry, "variable", variable);
        // An entry that names no variable is still added; ReadList skips it with a warning if its
        // variable is null.
        if (!variable.empty())
            descriptor.variable = &Engine::Assets::Get<std::remove_pointer_t<decltype(descriptor.variable)>>(variable);
        list.push_back(std::move(descriptor));
    }
}

}  // namespace

void from_json(const Engine::Json& j, RemoteGameConfig& config) {
    using Engine::JsonUtil::ReadMember;
    ReadMember(j, "_krWelcomeRewardEnabled", config._krWelcomeRewardEnabled);
    ReadMember(j, "_gameAnalyticsEnabled", config._gameAnalyticsEnabled);
    ReadMember(j, "_balanceId", config._balanceId);
    ReadMember(j, "_apiBaseUrl", config._apiBaseUrl);
    if (j.is_object()) {
        ReadDescriptors(j, "floatVariables", config.floatVariables);
        ReadDescriptors(j, "stringVariables", config.stringVariables);
        ReadDescriptors(j, "intVariables", config.intVariables);
        ReadDescriptors(j, "booleanVariables", config.booleanVariables);
    }
    // Must come last: the values loaded above serve as defaults for this read, and saved
    // preferences replace them.
    config.OnEnable();
}

}  // namespace MorvaneSDK::RemoteConfig
