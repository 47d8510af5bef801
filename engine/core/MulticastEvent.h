#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

// A plain multicast callback list: Add appends (duplicates allowed), Remove takes out the last
// equal entry, Invoke calls the entries present when it began, in the order added; entries added
// or removed meanwhile take effect from the next Invoke. A callback that throws ends the Invoke.
template <class... Args>
class MulticastEvent {
public:
    using Callback = Delegate<void(Args...)>;

    void Add(Callback callback) {
        if (callback) entries_.push_back(std::move(callback));
    }
    void Remove(const Callback& callback) {
        auto it = std::find(entries_.rbegin(), entries_.rend(), callback);
        if (it != entries_.rend()) entries_.erase(std::next(it).base());
    }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    bool Contains(const Callback& callback) const {
        return std::find(entries_.begin(), entries_.end(), callback) != entries_.end();
    }

    void Invoke(Args... args) const {
        const std::vector<Callback> snapshot = entries_;
        for (const auto& c : snapshot) c(args...);
    }

private:
    std::vector<Callback> entries_;
};

}  // namespace Engine
