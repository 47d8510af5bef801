#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/time/DateTime.h"
#include "platform/AppServices/ConfigValue.h"
#include "platform/AppServices/Task.h"

namespace Engine {
struct HttpResponse;
}

namespace Platform::AppServices {

class RealtimeWorker;

enum class LastFetchStatus { Pending, Success, Failure };
enum class FetchFailureReason { None, Error, Throttled };

// What the SDK knows of its fetches.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    // Of the last successful fetch, on the device's UTC clock (never the engine's test clocks);
    // the Unix epoch before the first one. Strictly increasing.
    Engine::DateTime fetchTime =
        Engine::DateTime::FromTicks(Engine::DateTime::UnixEpochTicks, Engine::DateTimeKind::Utc);
};

enum class ConfigUpdateError { None, StreamError, MessageInvalid, NotFetched, Unavailable };

// A real-time update notice: the keys whose fetched values differ from the activated ones.
struct ConfigUpdate {
    std::vector<std::string> updatedKeys;
    ConfigUpdateError error = ConfigUpdateError::None;
};

using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;

// The SDK's remote configuration. Fetched values become readable only once activated.
//
// Threads: fetching, activation, defaults and listener registration belong to the main thread
// (see OffMainThreadCalls); reads may come from any thread. Every task ends on the main thread,
// at least a frame later. Update listeners are called on the SDK's own thread and must hand their
// work over to the main thread. Fetching goes over HTTP to AppServicesSettings::remoteConfigUrl;
// while a listener is registered the SDK's thread polls that address and reports a changed answer.
class RemoteConfig {
public:
    using ListenerId = std::uint64_t;
    using UpdateListener = std::function<void(const ConfigUpdate&)>;
    static constexpr std::int64_t OneTick = 1;

    // Made on the first call; lives for the process.
    static RemoteConfig& DefaultInstance();

    // A fetch younger than cacheExpirationTicks (100-ns ticks) counts as fresh and is not repeated.
    // Faults on a failed fetch; the info then says Failure.
    Task<Done> FetchAsync(std::int64_t cacheExpirationTicks);
    // True when the fetched values differed from the active ones.
    Task<bool> ActivateAsync();
    Task<Done> SetDefaultsAsync(std::map<std::string, DefaultValue> defaults);

    ConfigInfo Info() const;
    // Keys of the active configuration and of the in-app defaults, sorted.
    std::vector<std::string> Keys() const;
    // A key that is not held gives the empty text (StaticValue).
    ConfigValue GetValue(const std::string& key) const;

    // Calls of the main-thread operations made from another thread: each is also logged as an
    // error. The main thread is the one that made the instance.
    int OffMainThreadCalls() const;

    ListenerId AddOnConfigUpdateListener(UpdateListener listener);
    void RemoveOnConfigUpdateListener(ListenerId id);
    std::size_t ListenerCount() const;

    // Test hook: the SDK's own thread takes config (when given) as newly fetched and notifies the
    // listeners, or notifies them of the error.
    void SimulateRealtimeUpdate(std::optional<std::map<std::string, std::string>> config,
                                ConfigUpdateError error = ConfigUpdateError::None);

    // The flat JSON object of key to text (numbers and booleans are taken as their JSON text);
    // anything else gives nothing and the reason.
    static std::optional<std::map<std::string, std::string>> ParseAnswer(const std::string& body, std::string& error);

private:
    friend class RealtimeWorker;
    struct PollSettings {
        std::string url;
        double timeoutSeconds = 30.0;
        double intervalSeconds = 10.0;
    };

    RemoteConfig();
    void CheckMainThread(const char* operation);
    void ApplySettings();
    void TakeFetchAnswer(const Engine::HttpResponse& response, TaskCompletionSource<Done> source);
    // Call with mutex_ held: the fetch time of a fetch that ends now.
    Engine::DateTime NextFetchTime(Engine::DateTime now);
    // Call with mutex_ held.
    std::vector<std::string> ChangedKeys(const std::map<std::string, std::string>& fetched) const;
    // The worker exists from the next frame on; work is handed to it then.
    void WithWorker(std::function<void(RealtimeWorker&)> work);

    // The SDK's own thread.
    PollSettings CurrentPollSettings() const;
    void TakeRealtimeConfig(const std::optional<std::map<std::string, std::string>>& config, ConfigUpdateError error);
    void Notify(const ConfigUpdate& update);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::map<std::string, std::string> defaults_;
    bool hasFetched_ = false;
    std::optional<Engine::DateTime> lastSuccess_;
    ConfigInfo info_;
    std::vector<std::pair<ListenerId, UpdateListener>> listeners_;
    ListenerId nextListener_ = 1;
    PollSettings pollSettings_;
    std::thread::id mainThread_;
    std::atomic<int> offMainThreadCalls_{0};
};

}  // namespace Platform::AppServices
