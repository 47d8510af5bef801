#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/MulticastEvent.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/time/Clocks.h"
#include "engine/time/DateTime.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "platform/AppServices/RemoteConfig.h"
#include "sdk/RemoteConfig/IRemoteConfigSource.h"
#include "sdk/RemoteConfig/RemoteValueText.h"

namespace OvKit {

class ConditionWaitActionQueue;
// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// The remote-configuration service: fetches the remote configuration once the app-services SDK is
// ready, activates it, and answers typed reads of remote keys. Real-time updates from the SDK are
// handed over to the main thread, activated, and written to the keys' "_cached" entries there.
// Everything else runs on the main thread.
//
// A failed fetch leaves IsUpdated false and is tried again after FirstRetrySeconds of unscaled
// time, the wait doubling up to MaxRetrySeconds, until a fetch succeeds.
class FirebaseRemoteConfigController final : public SingletonMonoless<FirebaseRemoteConfigController>,
                                             public MorvaneSDK::RemoteConfig::IRemoteConfigSource {
    friend struct OvKit::KitStateAccess;
    friend class OvKit::SingletonMonoless<FirebaseRemoteConfigController>;

public:
    using DefaultValue = Platform::AppServices::DefaultValue;

    // Seconds of unscaled time: the retry goes on while the game clock is stopped.
    static constexpr double FirstRetrySeconds = 15.0;
    static constexpr double MaxRetrySeconds = 240.0;

    // False until this run's first successful fetch has been activated; never set back.
    static inline bool IsUpdated = false;
    // The SDK's fetch time after every successful fetch run and every real-time update; compared by
    // tick count only.
    static inline Engine::DateTime FetchTime = Engine::SystemWallClock().UtcNow();
    // Raised on the main thread after a successful fetch run (in the step that sets IsUpdated, so
    // before the actions queued with ExecuteWhenInited) and after each real-time update. Holds one
    // empty handler.
    static Engine::MulticastEvent<>& OnDataUpdated();

    // At once when IsUpdated holds, inside the call and ahead of queued actions; otherwise kept,
    // first in first out, and run on the first frame at which it holds.
    static void ExecuteWhenInited(std::function<void()> action);

    // The caller's default while the key has only its default value (before this run's first
    // successful fetch, or when the key is absent remotely); else the fetched value: a text as
    // fetched; int64, double and bool by the SDK's readings (a text they reject reads as the
    // default, with a warning); int and float by RemoteValueText (0 when the text does not parse).
    // Nothing is cached.
    template <class T>
    T GetValue(const std::string& key, T defValue) const;

    bool IsDefaultValue(const std::string& key) const override;
    bool IsHasValue(const std::string& key) const { return IsDefaultValue(key); }

    // Starts one fetch run on the kit's routine runner.
    void FetchData();
    // One fetch run: fetch, and on success activate, take the fetch time, hand the in-app defaults
    // over, set IsUpdated and raise OnDataUpdated. Also started again by other services after they
    // change an analytics user property.
    Engine::Routine FetchDataAsyncRoutine();

    // Writes the "_cached" entry of each key from its active text (see CachedRemoteEntry), then
    // flushes the store once. A key the active configuration no longer holds loses its entry.
    void SetCachedValues(const std::vector<std::string>& keys);

    // The real-time update listener; registered once, however many fetch runs there are.
    void Subscribe();
    void UnSubscribe();

    void AddDefault(const std::string& key, DefaultValue value, bool isApply);
    void AddDefault(const std::map<std::string, DefaultValue>& keyValuePairs, bool isApply);

    // Cached remote values read through these.
    bool IsRemoteConfigUpdated() const override { return IsUpdated; }
    Engine::DateTime RemoteConfigFetchTime() const override { return FetchTime; }
    bool GetBool(const std::string& key, bool defaultValue) const override { return GetValue<bool>(key, defaultValue); }
    int GetInt(const std::string& key, int defaultValue) const override { return GetValue<int>(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return GetValue<float>(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return GetValue<std::string>(key, defaultValue);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    FirebaseRemoteConfigController();
    ~FirebaseRemoteConfigController() override;

    static ConditionWaitActionQueue& WaitQueue();
    void _SetDefaults();
    void Log(const std::string& msg) const;
    // On the SDK's thread: hands the notice over and touches nothing else.
    void OnConfigUpdate(const Platform::AppServices::ConfigUpdate& update);
    void HandleConfigUpdate(const Platform::AppServices::ConfigUpdate& update);
    void ScheduleRetry();
    Engine::Routine RetryAfter(double seconds);
    template <class T, class Read>
    T SdkReading(const std::string& key, T defValue, Read read) const;

    static inline Platform::AppServices::RemoteConfig* _remoteConfig = nullptr;
    std::map<std::string, DefaultValue> defaults;
    bool _isWaitingInitToSetDefaults = false;
    // Nothing subscribes to it or raises it.
    Engine::MulticastEvent<> onUpdated;
    std::optional<Platform::AppServices::RemoteConfig::ListenerId> listener_;
    bool retryPending_ = false;
    int failedRuns_ = 0;
};

template <class T, class Read>
T FirebaseRemoteConfigController::SdkReading(const std::string& key, T defValue, Read read) const {
    try {
        return read(_remoteConfig->GetValue(key));
    } catch (const Platform::AppServices::ConfigValueFormatError& e) {
        Engine::Log::Warning("[FirebaseRemote]: {} (key '{}'); the default is used", e.what(), key);
        return defValue;
    }
}

template <class T>
T FirebaseRemoteConfigController::GetValue(const std::string& key, T defValue) const {
    if (IsDefaultValue(key)) return defValue;
    if constexpr (std::is_same_v<T, std::string>) {
        return _remoteConfig->GetValue(key).StringValue();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return SdkReading(key, defValue, [](const Platform::AppServices::ConfigValue& v) { return v.LongValue(); });
    } else if constexpr (std::is_same_v<T, double>) {
        return SdkReading(key, defValue, [](const Platform::AppServices::ConfigValue& v) { return v.DoubleValue(); });
    } else if constexpr (std::is_same_v<T, bool>) {
        return SdkReading(key, defValue, [](const Platform::AppServices::ConfigValue& v) { return v.BooleanValue(); });
    } else if constexpr (std::is_same_v<T, int>) {
        return MorvaneSDK::RemoteConfig::RemoteValueText::ParseInt(_remoteConfig->GetValue(key).StringValue())
            .value_or(0);
    } else {
        static_assert(std::is_same_v<T, float>, "remote values are read as text, int64, double, bool, int or float");
        return MorvaneSDK::RemoteConfig::RemoteValueText::ParseFloat(_remoteConfig->GetValue(key).StringValue())
            .value_or(0.0f);
    }
}

}  // namespace OvKit
