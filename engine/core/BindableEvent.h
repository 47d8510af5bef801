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
        if (callback) runtime_.push_back({std::move(callback), ConnectionLifetime::NextEntryId()});
    }
    [[nodiscard]] ScopedConnection Connect(Callback callback) {
        if (!callback) return {};
        const std::uint64_t id = ConnectionLifetime::NextEntryId();
        runtime_.push_back({std::move(callback), id});
        return ScopedConnection(lifetime_.Watch(), [this, id] { Disconnect(id); });
    }
    void RemoveListener(const Callback& callback) {
        std::erase_if(runtime_, [&](const Entry& e) { return !e.callback || e.callback == callback; });
        removed_ = 0;
    }
    void RemoveAllListeners() {
        runtime_.clear();
        removed_ = 0;
    }

    // Scene-data binding. The second form binds a call that ignores the event's argument (an
    // editor's call with a fixed argument or none).
    void AddPersistentListener(Callback callback) {
        if (callback) persistent_.push_back(std::move(callback));
    }
    void AddPersistentListener(Action call) requires(sizeof...(Args) > 0) {
        if (call) persistent_.push_back(Callback([call = std::move(call)](Args...) { call(); }));
    }

    std::size_t PersistentListenerCount() const { return persistent_.size(); }
    std::size_t ListenerCount() const { return runtime_.size() - removed_; }

    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) return;
        std::vector<Callback> snapshot;
        snapshot.reserve(persistent_.size() + runtime_.size());
        snapshot.insert(snapshot.end(), persistent_.begin(), persistent_.end());
        for (const Entry& e : runtime_)
            if (e.callback) snapshot.push_back(e.callback);
        for (const Callback& c : snapshot) c(args...);
    }

private:
    struct Entry {
        Callback callback;  // empty once its connection took it out, until the list closes up
        std::uint64_t id = 0;  // rises along the list
    };

    // A connection's entry is found by its id and only emptied; the empties are squeezed out once
    // they are half the list, so one of thousands of subscribers leaves in constant time.
    void Disconnect(std::uint64_t id) {
        auto it = std::lower_bound(runtime_.begin(), runtime_.end(), id, [](const Entry& e, std::uint64_t v) { return e.id < v; });
        if (it == runtime_.end() || it->id != id || !it->callback) return;
        it->callback = Callback{};
        ++removed_;
        if (removed_ * 2 >= runtime_.size()) {
            std::erase_if(runtime_, [](const Entry& e) { return !e.callback; });
            removed_ = 0;
        }
    }

    std::vector<Callback> persistent_;
    std::vector<Entry> runtime_;
    std::size_t removed_ = 0;  // emptied entries in runtime_
    ConnectionLifetime lifetime_;
};

}  // namespace Engine
