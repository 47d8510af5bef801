#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace MorvaneSDK::Utils {

// A list of receivers walked in place, from its last entry to its first, that the receivers
// may change while they are being called:
// - an entry appended during a walk is not reached by that walk (it is reached by later ones);
// - an entry removed before the walk reached it is not reached; an entry removed after it was
//   reached (the caller itself, say) changes nothing for the rest of the walk;
// - Clear ends every walk in progress;
// so every entry still in the list is reached exactly once and no walk reads past the end.
// Walks may nest (a receiver raising the same list again); each keeps to the same rule.
// Main thread only.
template <class E>
class InPlaceList {
public:
    InPlaceList() = default;
    InPlaceList(const InPlaceList&) = delete;
    InPlaceList& operator=(const InPlaceList&) = delete;

    const std::vector<E>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool Contains(const E& entry) const { return std::find(entries_.begin(), entries_.end(), entry) != entries_.end(); }

    void Append(E entry) { entries_.push_back(std::move(entry)); }

    // Removes the first entry equal to the given one; false when there is none.
    bool RemoveFirst(const E& entry) {
        auto it = std::find(entries_.begin(), entries_.end(), entry);
        if (it == entries_.end()) return false;
        EraseAt(static_cast<std::size_t>(it - entries_.begin()));
        return true;
    }

    void Clear() {
        entries_.clear();
        for (std::size_t* cursor : cursors_) *cursor = 0;
    }

    // Calls visit(entry) for each entry from the last to the first. The entry is copied before
    // the call, so a receiver that changes the list never invalidates what is being called.
    template <class F>
    void WalkBackwards(F&& visit) {
        // Entries [0, remaining) are still to be visited.
        std::size_t remaining = entries_.size();
        if (remaining == 0) return;
        cursors_.push_back(&remaining);
        struct Pop {
            std::vector<std::size_t*>& cursors;
            ~Pop() { cursors.pop_back(); }
        } pop{cursors_};
        while (remaining > 0) {
            --remaining;
            E entry = entries_[remaining];
            visit(entry);
        }
    }

private:
    void EraseAt(std::size_t index) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        for (std::size_t* cursor : cursors_)
            if (index < *cursor) --*cursor;
    }

    std::vector<E> entries_;
    std::vector<std::size_t*> cursors_;  // one per walk in progress, innermost last
};

}  // namespace MorvaneSDK::Utils
