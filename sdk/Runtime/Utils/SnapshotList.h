#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace MorvaneSDK::Utils {

// A list of callbacks called from the first added to the last, each call working on the list as
// it stood when the call began (entries added or removed meanwhile count from the next call on).
// Copy on write: a change during a walk copies the entries once; otherwise changes are in place.
// Main thread only.
template <class E>
class SnapshotList {
public:
    std::size_t Count() const { return entries_->size(); }
    bool Empty() const { return entries_->empty(); }
    bool Contains(const E& entry) const {
        return std::find(entries_->begin(), entries_->end(), entry) != entries_->end();
    }

    void Append(E entry) { Mutable().push_back(std::move(entry)); }

    // Removes the last-added entry equal to the given one; false when there is none.
    bool RemoveLast(const E& entry) {
        auto it = std::find(entries_->rbegin(), entries_->rend(), entry);
        if (it == entries_->rend()) return false;
        const auto index = static_cast<std::ptrdiff_t>(entries_->rend() - it) - 1;
        auto& list = Mutable();
        list.erase(list.begin() + index);
        return true;
    }

    void Clear() { Mutable().clear(); }

    template <class F>
    void Walk(F&& visit) const {
        const std::shared_ptr<std::vector<E>> snapshot = entries_;
        for (const E& entry : *snapshot) visit(entry);
    }

private:
    std::vector<E>& Mutable() {
        if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<E>>(*entries_);
        return *entries_;
    }

    std::shared_ptr<std::vector<E>> entries_ = std::make_shared<std::vector<E>>();
};

}  // namespace MorvaneSDK::Utils
