/*
 * Keeps remote values in a map of texts and serves them to two readers at once, the kit's
 * RemoteValues and the SDK's RemoteConfigSource. Construction registers the object with both and
 * destruction hands both a null. Until the first Fetch the getters answer with the caller's
 * default; from then on a key found in the map is parsed from its text, and a key not found still
 * gives the default. Service readiness is a separate flag that Fetch leaves alone.
 */
#pragma once

#include <map>
#include <string>

#include "engine/time/DateTime.h"
#include "kit/OvUtils/RemoteValues/RemoteValues.h"
#include "platform/AppServices/ConfigValue.h"
#include "sdk/RemoteConfig/IRemoteConfigSource.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"
#include "sdk/RemoteConfig/RemoteValueText.h"

namespace Testing {

// Remote configuration as a test sets it, for the kit's readiness gates and for cached remote
// values alike (texts read by the remote-configuration service's rules); installed for its
// lifetime.
class ScriptedRemoteSource final : public OvKit::IRemoteValueSource,
                                   public MorvaneSDK::RemoteConfig::IRemoteConfigSource {
public:
    ScriptedRemoteSource() {
        OvKit::RemoteValues::SetSource(this);
        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(this);
    }
    // Hands over null, not whichever source was set before, so a test should keep one instance
    // alive at a time.
    ~ScriptedRemoteSource() override {
        OvKit::RemoteValues::SetSource(nullptr);
        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(nullptr);
    }
    // Both registries are given this object's address; a copy would be unregistered, yet its
    // destructor would clear the registration of the original.
    ScriptedRemoteSource(const ScriptedRemoteSource&) = delete;
    ScriptedRemoteSource& operator=(const ScriptedRemoteSource&) = delete;

    // Activates a fetch with these values.
    void Fetch(std::map<std::string, std::string> values) {
        // Replaces the whole map: a key left out of the newest fetch falls back to its default
        // again.
        values_ = std::move(values);
        updated_ = true;
        // One tick per fetch, 1000 to 1001 to 1002, so fetching equal values twice still changes
        // the time.
        fetchTime_ = Engine::DateTime::FromTicks(fetchTime_.ticks + 1);
    }
    void SetServicesReady(bool ready) { servicesReady_ = ready; }

    bool IsUpdated() const override { return updated_; }
    bool IsServicesReady() const override { return servicesReady_; }

    bool IsRemoteConfigUpdated() const override { return updated_; }
    Engine::DateTime RemoteConfigFetchTime() const override { return fetchTime_; }
    bool IsDefaultValue(const std::string& key) const override { return !updated_ || !values_.count(key); }
    bool GetBool(const std::string& key, bool defaultValue) const override {
        if (IsDefaultValue(key)) return defaultValue;
        try {
            return Platform::AppServices::ConfigValue(values_.at(key), Platform::AppServices::ValueSource::RemoteValue)
                .BooleanValue();
        } catch (const Platform::AppServices::ConfigValueFormatError&) {
            // Text that is no boolean gives the caller's default, unlike GetInt and GetFloat,
            // which give 0 for text they can't parse.
            return defaultValue;
        }
    }
    int GetInt(const std::string& key, int defaultValue) const override {
        if (IsDefaultValue(key)) return defaultValue;
        return MorvaneSDK::RemoteConfig::RemoteValueText::ParseInt(values_.at(key)).value_or(0);
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        if (IsDefaultValue(key)) return defaultValue;
        return MorvaneSDK::RemoteConfig::RemoteValueText::ParseFloat(values_.at(key)).value_or(0.0f);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        // A key present with an empty text is not a default: the empty text itself is returned.
        return IsDefaultValue(key) ? defaultValue : values_.at(key);
    }

private:
    std::map<std::string, std::string> values_;
    bool updated_ = false;
    bool servicesReady_ = false;
    // Never a real time: every fetch differs from the time a cached value was made.
    Engine::DateTime fetchTime_ = Engine::DateTime::FromTicks(1000);
};

}  // namespace Testing
