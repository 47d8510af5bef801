/*
 * Fetches and activates the remote configuration once the SDK is ready, then keeps it current from
 * live updates. The first successful run hands over the defaults, sets IsUpdated and raises
 * OnDataUpdated; actions queued through ExecuteWhenInited wait for that flag. Failed fetches are
 * repeated with growing pauses until then. Live updates take a second path: they are posted to the
 * main thread, activated and written to the preferences cache before the same event is raised.
 */
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/FirebaseRemoteConfigController/RemoteValuesSource.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"

namespace OvKit {
namespace {

using Platform::AppServices::ConfigUpdate;
using Platform::AppServices::ConfigUpdateError;
using Platform::AppServices::Done;
using Platform::AppServices::LastFetchStatus;
using Platform::AppServices::RemoteConfig;
using Platform::AppServices::Task;
using Platform::AppServices::ValueSource;

RemoteValuesSource& KitSource() {
    static RemoteValuesSource source;
    return source;
}

}  // namespace

// Polls the static flag, so actions can be queued before a controller exists.
ConditionWaitActionQueue& FirebaseRemoteConfigController::WaitQueue() {
    // Kept for the process: its polling routine points at it.
    static auto* waitQueue = new ConditionWaitActionQueue([] { return FirebaseRemoteConfigController::IsUpdated; });
    return *waitQueue;
}

Engine::MulticastEvent<>& FirebaseRemoteConfigController::OnDataUpdated() {
    static Engine::MulticastEvent<> event = [] {
        Engine::MulticastEvent<> e;
        e.Add([] {});
        return e;
    }();
    return event;
}

FirebaseRemoteConfigController::FirebaseRemoteConfigController() {
    onUpdated.Add([] {});
    MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(this);
    KitSource().Install();
}

FirebaseRemoteConfigController::~FirebaseRemoteConfigController() {
    // Clears the source only while it is still this object, so a source installed later stays in
    // place.
    if (MorvaneSDK::RemoteConfig::RemoteConfigSource::Current() == this)
        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(nullptr);
}

void FirebaseRemoteConfigController::Start() {
    SingletonMonoless::Start();
    FirebaseServices::FirebaseInitializer::ExecuteOnReady([this] { FetchData(); });
}

void FirebaseRemoteConfigController::OnDestroy() {
    SingletonMonoless::OnDestroy();
    // The listener captures this object, so it has to be removed before the object goes.
    UnSubscribe();
}

void FirebaseRemoteConfigController::ExecuteWhenInited(std::function<void()> action) {
    WaitQueue().InvokeOnReady(std::move(action));
}

// Before the first completed update every key counts as default. Afterwards a key does so when it
// is absent from Keys(), which must be in ascending order for the binary search.
bool FirebaseRemoteConfigController::IsDefaultValue(const std::string& key) const {
    if (!_remoteConfig || !IsUpdated) return true;
    const std::vector<std::string> keys = _remoteConfig->Keys();
    return !std::binary_search(keys.begin(), keys.end(), key);
}

void FirebaseRemoteConfigController::FetchData() { StartCoroutine(FetchDataAsyncRoutine()); }

Engine::Routine FirebaseRemoteConfigController::FetchDataAsyncRoutine() {
    _remoteConfig = &RemoteConfig::DefaultInstance();
    // Subscribes ahead of the fetch, so live updates are heard even if this fetch fails.
    Subscribe();

    const Task<Done> fetch = _remoteConfig->FetchAsync(RemoteConfig::OneTick);
    std::function<bool()> fetched = [fetch] { return fetch.IsCompleted(); };
    co_await Engine::WaitUntil{fetched};

    const Platform::AppServices::ConfigInfo info = _remoteConfig->Info();
    // Completion of the task alone does not mean success, so the recorded status decides. A
    // failure leaves before activation and before IsUpdated is set.
    if (info.lastFetchStatus != LastFetchStatus::Success) {
        ScheduleRetry();
        co_return;
    }

    const Task<bool> activation = _remoteConfig->ActivateAsync();
    std::function<bool()> activated = [activation] { return activation.IsCompleted(); };
    // Only completion matters here: the boolean result is not read, and a false answer continues
    // like a true one.
    co_await Engine::WaitUntil{activated};
    FetchTime = info.fetchTime;

    // The defaults are handed over before IsUpdated is set, so that actions released by the flag
    // find them in place.
    const Task<Done> defaultsSet = _remoteConfig->SetDefaultsAsync(defaults);
    std::function<bool()> defaultsHandedOver = [defaultsSet] { return defaultsSet.IsCompleted(); };
    co_await Engine::WaitUntil{defaultsHandedOver};

    if (!IsUpdated)
        Engine::Log::Info("[FirebaseRemote]: remote configuration updated ({} keys)", _remoteConfig->Keys().size());
    // Set before the event, so that handlers asking IsDefaultValue get an answer from the fetched
    // keys.
    IsUpdated = true;
    failedRuns_ = 0;
    OnDataUpdated().Invoke();
}

void FirebaseRemoteConfigController::ScheduleRetry() {
    // After a first success no retry is needed, and one pending retry at a time keeps the fetches
    // from multiplying.
    if (IsUpdated || retryPending_) return;
    double wait = FirstRetrySeconds;
    // Doubles the pause per earlier failure: FirstRetrySeconds, then twice, then four times that.
    // The loop stops at the limit, so a long run of failures cannot overflow the value.
    for (int i = 0; i < failedRuns_ && wait < MaxRetrySeconds; ++i) wait *= 2.0;
    wait = std::min(wait, MaxRetrySeconds);
    ++failedRuns_;
    retryPending_ = true;
    Engine::Log::Warning(
        "[FirebaseRemote]: the remote configuration fetch failed; cached values and defaults serve "
        "until a fetch succeeds (next try in {} s)",
        wait);
    StartCoroutine(RetryAfter(wait));
}

Engine::Routine FirebaseRemoteConfigController::RetryAfter(double seconds) {
    // Unscaled time lets the retry come due even while the game clock stands still.
    co_await Engine::WaitForSeconds{seconds, Engine::Clock::Unscaled};
    // Cleared before the new fetch; otherwise a further failure would find a retry pending and
    // schedule none.
    retryPending_ = false;
    if (!IsUpdated) FetchData();
}

void FirebaseRemoteConfigController::Subscribe() {
    // Each retry runs the fetch routine again and comes through here, so an existing listener is
    // kept instead of adding a second.
    if (!_remoteConfig || listener_) return;
    listener_ =
        _remoteConfig->AddOnConfigUpdateListener([this](const ConfigUpdate& update) { OnConfigUpdate(update); });
}

void FirebaseRemoteConfigController::UnSubscribe() {
    // The pointer is null until the first fetch routine runs, so an earlier destruction has
    // nothing to remove.
    if (!_remoteConfig || !listener_) return;
    _remoteConfig->RemoveOnConfigUpdateListener(*listener_);
    listener_.reset();
}

void FirebaseRemoteConfigController::OnConfigUpdate(const ConfigUpdate& update) {
    // Moves the work to the main thread with its own copy of the update, since the reference need
    // not outlive this call.
    Engine::MainThreadQueue::Post([this, update] { HandleConfigUpdate(update); });
}

void FirebaseRemoteConfigController::HandleConfigUpdate(const ConfigUpdate& update) {
    // An update that reports an error is dropped; active values and cache stay as they were.
    if (update.error != ConfigUpdateError::None || !_remoteConfig) return;
    // The cache is written after the activation: before it the SDK still reads the old values.
    _remoteConfig->ActivateAsync().ContinueWithOnMainThread([this, keys = update.updatedKeys](const Task<bool>&) {
        SetCachedValues(keys);
        FetchTime = _remoteConfig->Info().fetchTime;
        OnDataUpdated().Invoke();
    });
}

void FirebaseRemoteConfigController::SetCachedValues(const std::vector<std::string>& keys) {
    RemoteConfig& config = _remoteConfig ? *_remoteConfig : RemoteConfig::DefaultInstance();
    for (const std::string& key : keys) {
        const Platform::AppServices::ConfigValue value = config.GetValue(key);
        const std::string prefsKey = MorvaneSDK::RemoteConfig::CachedRemoteEntry::PrefsKey(key);
        // A static value means the key has neither a remote value nor a default, so its cached
        // entry is deleted rather than left stale.
        if (value.Source() == ValueSource::StaticValue) {
            Engine::PlayerPrefs::DeleteKey(prefsKey);
        } else if (!MorvaneSDK::RemoteConfig::CachedRemoteEntry::WriteFetchedText(key, value.StringValue())) {
            Engine::Log::Warning("[FirebaseRemote]: '{}' of '{}' is not a boolean value; its cached entry is kept",
                                 value.StringValue(), key);
        }
    }
    // Saves once after the loop instead of once per key.
    Engine::PlayerPrefs::Save();
}

// A repeated key replaces its earlier default. With isApply false the value is only collected and
// reaches the SDK with the next handover.
void FirebaseRemoteConfigController::AddDefault(const std::string& key, DefaultValue value, bool isApply) {
    defaults[key] = std::move(value);
    if (isApply) _SetDefaults();
}

void FirebaseRemoteConfigController::AddDefault(const std::map<std::string, DefaultValue>& keyValuePairs,
                                                bool isApply) {
    // Passing false for each entry gives one handover for the whole map: three pairs cause one
    // call of _SetDefaults, not three.
    for (const auto& [key, value] : keyValuePairs) AddDefault(key, value, false);
    if (isApply) _SetDefaults();
}

// Hands the whole defaults map to the SDK, at once after the first update and otherwise through
// the wait queue. Three applied defaults added before the update queue one action, which reads the
// map when it runs and so includes all three.
void FirebaseRemoteConfigController::_SetDefaults() {
    if (IsUpdated) {
        RemoteConfig& config = _remoteConfig ? *_remoteConfig : RemoteConfig::DefaultInstance();
        (void)config.SetDefaultsAsync(defaults);
        // Cleared so that the waiting state ends with the handover.
        _isWaitingInitToSetDefaults = false;
        return;
    }
    if (_isWaitingInitToSetDefaults) return;
    _isWaitingInitToSetDefaults = true;
    ExecuteWhenInited([this] { _SetDefaults(); });
}

void FirebaseRemoteConfigController::Log(const std::string& msg) const { OvLogger::Log("[FirebaseRemote]: " + msg); }

}  // namespace OvKit
