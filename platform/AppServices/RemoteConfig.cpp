/*
 * Fetches a flat key-to-text configuration over HTTP and serves reads from it. An answer lands in
 * fetched_, ActivateAsync copies it to active_, and GetValue looks in active_ before defaults_.
 * The tasks started on the main thread end through later callbacks, while a worker thread polls
 * the same address for the update listeners and stores its answers in the same fetched_. mutex_
 * guards this shared state and is released before a task is ended or a listener is called.
 */
#include "platform/AppServices/RemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <set>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpSystem.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/Clocks.h"
#include "platform/AppServices/AppServicesSettings.h"

namespace Platform::AppServices {

// The SDK's own thread, owned by the running engine so that it ends with it. It runs handed-over
// work and, while an update listener is registered, polls the configuration address.
class RealtimeWorker final : public Engine::RuntimeSystem {
public:
    // Keeps a reference to config, which must outlive the thread; WithWorker passes the
    // process-long default instance.
    explicit RealtimeWorker(RemoteConfig& config) : config_(config), thread_([this] { Run(); }) {}
    // Blocks until the thread has finished the batch or poll it is in. Work still waiting in work_
    // is dropped, because Run checks stop_ before it takes a batch.
    ~RealtimeWorker() override {
        {
            // Set under the lock, so that the change cannot fall between Run's check of stop_ and
            // its wait; the wake-up would then be missed until the next poll time.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Work runs on the worker thread in the order it was posted.
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        wake_.notify_all();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr double MaxBackoffSeconds = 300.0;

    void Run() {
        Engine::HttpClient client;  // this thread's own
        int failures = 0;
        // The first poll comes one interval after the start, not at once.
        auto nextPoll = Clock::now() + Interval(config_.CurrentPollSettings().intervalSeconds, failures);
        std::unique_lock lock(mutex_);
        while (!stop_) {
            // Ends at the poll time, or earlier for work or a stop; the condition also filters out
            // spurious wake-ups.
            wake_.wait_until(lock, nextPoll, [this] { return stop_ || !work_.empty(); });
            if (stop_) break;
            std::deque<std::function<void()>> work;
            // Takes the whole batch, so that it can run with mutex_ free. An item that posts again
            // does not deadlock; its work goes into the next batch.
            work.swap(work_);
            lock.unlock();
            for (auto& item : work) item();
            // Posted work can wake the loop early, so the time is checked again before polling.
            if (Clock::now() >= nextPoll) {
                const RemoteConfig::PollSettings settings = config_.CurrentPollSettings();
                // Without an address or a listener the poll is skipped, but the timer still moves
                // on and failures keeps its count. A new listener therefore waits for the next
                // poll time.
                if (!settings.url.empty() && config_.ListenerCount() > 0)
                    failures = Poll(client, settings) ? 0 : failures + 1;
                // Counted from the end of the poll, so a slow answer does not lead straight into
                // the next request.
                nextPoll = Clock::now() + Interval(settings.intervalSeconds, failures);
            }
            lock.lock();
        }
    }

    // Doubles the wait for each failure in a row, up to the maximum: 10 s gives 20 after one
    // failure and 80 after three, while five reach 320 and are cut to 300. The floor of 0.01 keeps
    // a zero or negative setting from making a busy loop, and a setting above 300 is cut as well.
    static Clock::duration Interval(double seconds, int failures) {
        double wait = std::max(seconds, 0.01);
        for (int i = 0; i < failures && wait < MaxBackoffSeconds; ++i) wait *= 2.0;
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(std::min(wait, MaxBackoffSeconds)));
    }

    // False when no usable answer came.
    bool Poll(Engine::HttpClient& client, const RemoteConfig::PollSettings& settings) {
        Engine::HttpRequest request = Engine::HttpRequest::Get(settings.url);
        request.timeoutSeconds = settings.timeoutSeconds;
        std::optional<Engine::HttpResponse> answer;
        // The callback writes to the local answer, so the request must be over before this method
        // returns.
        const auto id = client.Send(std::move(request), [&answer](Engine::HttpResponse r) { answer = std::move(r); });
        // Short slices, so that the engine's end never waits for a slow server.
        while (!answer) {
            // Returns true so that a stop does not count as a failure; Run then sees stop_ and
            // leaves its loop.
            if (Stopping()) {
                client.Cancel(id);
                client.PollUntilIdle(1.0);
                return true;
            }
            client.PollUntilIdle(0.05);
        }
        if (!answer->Ok()) return false;
        std::string error;
        auto config = RemoteConfig::ParseAnswer(answer->body, error);
        if (!config) {
            Engine::Log::Warning("App services: the real-time configuration answer was not usable: {}", error);
            return false;
        }
        // An unchanged answer is dropped in there but still counts as a good poll, which resets
        // the backoff.
        config_.TakeRealtimeConfig(config, ConfigUpdateError::None);
        return true;
    }

    // Call without mutex_ held, since it is not recursive; Run unlocks it before polling.
    bool Stopping() {
        std::lock_guard lock(mutex_);
        return stop_;
    }

    RemoteConfig& config_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_, as is stop_.
    std::deque<std::function<void()>> work_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts in the constructor
};

// Never deleted, so the worker and queued callbacks that hold a reference to it stay valid while
// the process shuts down.
RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig* instance = new RemoteConfig();  // lives for the process
    return *instance;
}

// The thread that first asks for the instance counts as the main thread from then on.
RemoteConfig::RemoteConfig() : mainThread_(std::this_thread::get_id()) {}

// Only counts and logs; the calling operation still goes ahead.
void RemoteConfig::CheckMainThread(const char* operation) {
    if (std::this_thread::get_id() == mainThread_) return;
    ++offMainThreadCalls_;
    Engine::Log::Error("App services: RemoteConfig::{} called off the main thread", operation);
}

int RemoteConfig::OffMainThreadCalls() const { return offMainThreadCalls_; }

// Copies the settings under mutex_, so that the worker thread reads this copy and not the settings
// object. A changed setting takes effect at the next fetch or listener registration.
void RemoteConfig::ApplySettings() {
    const AppServicesSettings& settings = AppServicesSettings::Current();
    std::lock_guard lock(mutex_);
    pollSettings_.url = settings.remoteConfigUrl;
    pollSettings_.timeoutSeconds = settings.remoteConfigTimeoutSeconds;
    pollSettings_.intervalSeconds = settings.realtimePollSeconds;
}

RemoteConfig::PollSettings RemoteConfig::CurrentPollSettings() const {
    std::lock_guard lock(mutex_);
    return pollSettings_;
}

// Ends in one of three ways: a fresh earlier fetch posts a success, an empty address posts an
// error, and otherwise the HTTP answer ends the task in TakeFetchAnswer. The first two are posted
// rather than ended here, so the caller gets a running task.
Task<Done> RemoteConfig::FetchAsync(std::int64_t cacheExpirationTicks) {
    CheckMainThread("FetchAsync");
    ApplySettings();
    TaskCompletionSource<Done> source;
    Task<Done> task = source.GetTask();
    std::string url;
    double timeout = 0.0;
    {
        std::lock_guard lock(mutex_);
        const std::int64_t age = Engine::SystemWallClock().UtcNow().ticks - (lastSuccess_ ? lastSuccess_->ticks : 0);
        // With an expiration of one hour (36,000,000,000 ticks), a success ten minutes ago has age
        // 6,000,000,000 and is reused. An expiration of 0 always fetches, and so does a negative
        // age, which appears when the clock was set back.
        if (lastSuccess_ && age >= 0 && age < cacheExpirationTicks) {
            // An earlier failed fetch may have left Failure here; fetchTime stays that of the real
            // fetch.
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.lastFetchFailureReason = FetchFailureReason::None;
            // Copies of source share one task state, so ending this copy ends the task returned to
            // the caller.
            Engine::MainThreadQueue::Post([source]() mutable { source.SetResult(Done{}); });
            return task;
        }
        url = pollSettings_.url;
        timeout = pollSettings_.timeoutSeconds;
    }
    if (url.empty()) {
        Engine::Log::Warning("App services: no remote configuration address is set; the fetch fails");
        // The failure is recorded together with the end of the task, so Info does not change
        // before then.
        Engine::MainThreadQueue::Post([this, source]() mutable {
            {
                std::lock_guard lock(mutex_);
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
            }
            source.SetError("no remote configuration address");
        });
        return task;
    }
    Engine::HttpRequest request = Engine::HttpRequest::Get(url);
    request.timeoutSeconds = timeout;
    Engine::HttpSystem::Current().Send(
        std::move(request), [this, source](Engine::HttpResponse response) { TakeFetchAnswer(response, source); });
    return task;
}

// A failure changes only the status in info_. The values fetched earlier can still be activated,
// and the cache age still counts from the last success.
void RemoteConfig::TakeFetchAnswer(const Engine::HttpResponse& response, TaskCompletionSource<Done> source) {
    std::string error;
    std::optional<std::map<std::string, std::string>> config;
    if (!response.Ok()) {
        // The HTTP client has logged the failure.
        error =
            response.errorMessage.empty() ? std::string(Engine::HttpErrorName(response.error)) : response.errorMessage;
    } else {
        config = ParseAnswer(response.body, error);
        if (!config) Engine::Log::Warning("App services: the remote configuration answer was not usable: {}", error);
    }
    {
        std::lock_guard lock(mutex_);
        if (config) {
            fetched_ = std::move(*config);
            hasFetched_ = true;
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.lastFetchFailureReason = FetchFailureReason::None;
            info_.fetchTime = NextFetchTime(Engine::SystemWallClock().UtcNow());
            lastSuccess_ = info_.fetchTime;
        } else {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
        }
    }
    // Still set after the move above: that emptied the map inside, not the optional.
    if (config)
        source.SetResult(Done{});
    else
        source.SetError(error);
}

// Moves at least one tick past the previous time even if the clock went back: after 1000, a clock
// at 990 gives 1001 and one at 1500 gives 1500.
Engine::DateTime RemoteConfig::NextFetchTime(Engine::DateTime now) {
    const std::int64_t ticks = std::max(now.ticks, info_.fetchTime.ticks + OneTick);
    return Engine::DateTime::FromTicks(ticks, Engine::DateTimeKind::Utc);
}

Task<bool> RemoteConfig::ActivateAsync() {
    CheckMainThread("ActivateAsync");
    TaskCompletionSource<bool> source;
    Task<bool> task = source.GetTask();
    // The values switch when the task ends, not before.
    Engine::MainThreadQueue::Post([this, source]() mutable {
        // Reads fetched_ when the queue is drained, so an answer that arrives after the call but
        // before this point is activated too.
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            if (hasFetched_ && fetched_ != active_) {
                // A copy, because TakeRealtimeConfig compares later answers with fetched_. An
                // empty fetched configuration is valid and clears the active values.
                active_ = fetched_;
                changed = true;
            }
        }
        source.SetResult(changed);
    });
    return task;
}

// Replaces the whole set: a default missing from the new map is gone.
Task<Done> RemoteConfig::SetDefaultsAsync(std::map<std::string, DefaultValue> defaults) {
    CheckMainThread("SetDefaultsAsync");
    TaskCompletionSource<Done> source;
    Task<Done> task = source.GetTask();
    Engine::MainThreadQueue::Post([this, source, defaults = std::move(defaults)]() mutable {
        std::map<std::string, std::string> texts;
        for (const auto& [key, value] : defaults) {
            texts[key] = std::visit(
                [](const auto& v) -> std::string {
                    using V = std::decay_t<decltype(v)>;
                    // Text is taken as it is, since dump() would put quotes around it. Numbers
                    // take their JSON form, so 5 becomes "5" and 1.0 becomes "1.0", in line with
                    // ParseAnswer.
                    if constexpr (std::is_same_v<V, std::string>)
                        return v;
                    else if constexpr (std::is_same_v<V, bool>)
                        return v ? "true" : "false";
                    else
                        return Engine::Json(v).dump();
                },
                value);
        }
        {
            std::lock_guard lock(mutex_);
            defaults_ = std::move(texts);
        }
        source.SetResult(Done{});
    });
    return task;
}

ConfigInfo RemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    // The set merges keys held in both maps and gives the sorted order.
    std::set<std::string> keys;
    for (const auto& entry : active_) keys.insert(entry.first);
    for (const auto& entry : defaults_) keys.insert(entry.first);
    return {keys.begin(), keys.end()};
}

// An active value wins even when its text is empty. A key that is fetched but not yet activated
// still gives its default.
ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

RemoteConfig::ListenerId RemoteConfig::AddOnConfigUpdateListener(UpdateListener listener) {
    CheckMainThread("AddOnConfigUpdateListener");
    ApplySettings();
    ListenerId id = 0;
    {
        std::lock_guard lock(mutex_);
        // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer
        // listener.
        id = nextListener_++;
        listeners_.emplace_back(id, std::move(listener));
    }
    // Empty work: this only makes sure that the worker exists.
    WithWorker({});
    return id;
}

// An unknown id does nothing. A notice already under way uses its own copy of the list, so a
// listener may still be called after its removal. The worker stays, but stops polling once no
// listener is left.
void RemoteConfig::RemoveOnConfigUpdateListener(ListenerId id) {
    std::lock_guard lock(mutex_);
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
        listeners_.end());
}

std::size_t RemoteConfig::ListenerCount() const {
    std::lock_guard lock(mutex_);
    return listeners_.size();
}

void RemoteConfig::SimulateRealtimeUpdate(std::optional<std::map<std::string, std::string>> config,
                                          ConfigUpdateError error) {
    // Goes through the main-thread queue to find the worker and then through the worker's own
    // queue, so listeners are called on the same thread as for a polled answer.
    WithWorker([this, config = std::move(config), error](RealtimeWorker& worker) {
        worker.Post([this, config, error] { TakeRealtimeConfig(config, error); });
    });
}

void RemoteConfig::WithWorker(std::function<void(RealtimeWorker&)> work) {
    // Systems are added outside the frame's passes over them: at the next drain.
    Engine::MainThreadQueue::Post([work = std::move(work)] {
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        // With no engine running the work is dropped.
        if (!runtime) return;
        // Looked up on each call, so one runtime keeps a single worker and a new runtime gets its
        // own.
        RealtimeWorker* worker = runtime->GetSystem<RealtimeWorker>();
        if (!worker) worker = &runtime->AddSystem(std::make_unique<RealtimeWorker>(DefaultInstance()));
        if (work) work(*worker);
    });
}

// Runs on the worker thread. An error skips the stored state and goes straight to the listeners
// with no keys.
void RemoteConfig::TakeRealtimeConfig(const std::optional<std::map<std::string, std::string>>& config,
                                      ConfigUpdateError error) {
    ConfigUpdate update;
    update.error = error;
    if (error == ConfigUpdateError::None && config) {
        std::lock_guard lock(mutex_);
        // Each poll brings the full configuration, so without this check the same answer would be
        // reported again on every poll until it is activated.
        if (hasFetched_ && *config == fetched_) return;
        // Compared with the active values, not the last fetched ones, so keys still waiting for
        // activation are listed again.
        update.updatedKeys = ChangedKeys(*config);
        fetched_ = *config;
        hasFetched_ = true;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::None;
        info_.fetchTime = NextFetchTime(Engine::SystemWallClock().UtcNow());
        lastSuccess_ = info_.fetchTime;
        // The new answer can match what is active: with a=1 active and a=2 fetched, an answer of
        // a=1 is stored but leaves nothing to report.
        if (update.updatedKeys.empty()) return;
    }
    Notify(update);
}

// With a=1, b=2 active and b=3, c=4 fetched, the result is a (removed), b (changed) and c (new).
// The second loop finds the removed keys, and no key can come from both loops.
std::vector<std::string> RemoteConfig::ChangedKeys(const std::map<std::string, std::string>& fetched) const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : fetched) {
        auto it = active_.find(key);
        if (it == active_.end() || it->second != text) keys.push_back(key);
    }
    for (const auto& entry : active_)
        if (!fetched.count(entry.first)) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Calls a copy of the list with mutex_ free, so that a listener can read values or remove itself
// without a deadlock.
void RemoteConfig::Notify(const ConfigUpdate& update) {
    std::vector<UpdateListener> listeners;
    {
        std::lock_guard lock(mutex_);
        for (const auto& entry : listeners_) listeners.push_back(entry.second);
    }
    for (const auto& listener : listeners) listener(update);
}

// One null, array or nested object refuses the whole answer, so a partly read configuration is
// never returned. An empty object is a valid, empty configuration.
std::optional<std::map<std::string, std::string>> RemoteConfig::ParseAnswer(const std::string& body,
                                                                            std::string& error) {
    // The last argument turns exceptions off; broken text gives a discarded value instead.
    const Engine::Json json = Engine::Json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> config;
    for (const auto& [key, value] : json.items()) {
        // get() gives the bare text, where dump() would keep the quotes and escapes.
        if (value.is_string())
            config[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            config[key] = value.dump();
        else {
            error = "the value of '" + key + "' is not a text";
            return std::nullopt;
        }
    }
    return config;
}

}  // namespace Platform::AppServices
