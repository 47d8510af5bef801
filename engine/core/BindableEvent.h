#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/ScopedConnection.h"

namespace Engine {

// A callback list that scene data binds entries into and code adds entries to at run time.
//
// - Bound (persistent) entries are what a scene builder wires, as an editor would save them;
//   run-time entries come from AddListener. Invoke calls every bound entry, then every run-time
//   entry, each group in the order added.
// - Connect adds a run-time entry as AddListener does and returns the connection that takes out
//   that one entry when it goes (a subscriber keeps it for as long as it listens).
// - AddListener never checks for duplicates; RemoveListener removes every run-time entry equal
//   to the callback (same function on the same target, see Delegate); RemoveAllListeners clears
//   the run-time entries only. Bound entries are never removed by these calls.
// - Invoke works on the list as it stood when it began: an entry added during an Invoke is
//   first called by the next Invoke, and an entry removed during an Invoke is still called by
//   this one if it had not been reached yet. Nested Invokes follow the same rule each.
// - A callback that throws ends the Invoke; the exception goes to the caller.
// Main thread only.
template <class... Args>
class BindableEvent {
public:
    using Callback = Delegate<void(Args...)>;

    void AddListener(Callback callback) {
        if (callback) runtime_.push_back({std::move(callback), 0});
    }
    [[nodiscard]] ScopedConnection Connect(Callback callback) {
        if (!callback) return {};
        const std::uint64_t id = ConnectionLifetime::NextEntryId();
        runtime_.push_back({std::move(callback), id});
        return ScopedConnection(lifetime_.Watch(), [this, id] {
            std::erase_if(runtime_, [id](const Entry& e) { return e.connection == id; });
        });
    }
    void RemoveListener(const Callback& callback) {
        std::erase_if(runtime_, [&](const Entry& e) { return e.callback == callback; });
    }
    void RemoveAllListeners() { runtime_.clear(); }

    // Scene-data binding. The second form binds a call that ignores the event's argument (an
    // editor's call with a fixed argument or none).
    void AddPersistentListener(Callback callback) {
        if (callback) persistent_.push_back(std::move(callback));
    }
    void AddPersistentListener(Action call) requires(sizeof...(Args) > 0) {
        if (call) persistent_.push_back(Callback([call = std::move(call)](Args...) { call(); }));
    }

    std::size_t PersistentListenerCount() const { return persistent_.size(); }
    std::size_t ListenerCount() const { return runtime_.size(); }

    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) return;
        std::vector<Callback> snapshot;
        snapshot.reserve(persistent_.size() + runtime_.size());
        snapshot.insert(snapshot.end(), persistent_.begin(), persistent_.end());
        for (const Entry& e : runtime_) snapshot.push_back(e.callback);
        for (const Callback& c : snapshot) c(args...);
    }

private:
    struct Entry {
        Callback callback;
        std::uint64_t connection = 0;  // 0: added by AddListener
    };

    std::vector<Callback> persistent_;
    std::vector<Entry> runtime_;
    ConnectionLifetime lifetime_;
};

}  // namespace Engine
