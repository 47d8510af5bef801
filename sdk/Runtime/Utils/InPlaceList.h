#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>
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
// A removal leaves an empty entry behind, skipped by walks and searches, and the empties are
// squeezed out once they are half the list and no walk runs: removing one of a thousand
// receivers costs a search, not a shift of the rest. Entries are never empty themselves.
// Searches go through buckets of entries by identity hash and compare by equality, so entries
// whose hashes collide stay distinct. Main thread only.
template <class E>
class InPlaceList {
public:
    InPlaceList() = default;
    InPlaceList(const InPlaceList&) = delete;
    InPlaceList& operator=(const InPlaceList&) = delete;

    std::size_t Count() const { return entries_.size() - removed_; }
    bool Empty() const { return Count() == 0; }
    bool Contains(const E& entry) const {
        auto bucket = buckets_.find(Hash(entry));
        if (bucket == buckets_.end()) return false;
        return std::any_of(bucket->second.begin(), bucket->second.end(),
                           [&](std::size_t index) { return entries_[index] == entry; });
    }

    void Append(E entry) {
        Squeeze();
        buckets_[Hash(entry)].push_back(entries_.size());
        entries_.push_back(std::move(entry));
    }

    // Removes the first entry equal to the given one; false when there is none.
    bool RemoveFirst(const E& entry) {
        auto bucket = buckets_.find(Hash(entry));
        if (bucket == buckets_.end()) return false;
        std::vector<std::size_t>& indices = bucket->second;
        auto it = std::find_if(indices.begin(), indices.end(), [&](std::size_t index) { return entries_[index] == entry; });
        if (it == indices.end()) return false;
        const std::size_t index = *it;
        indices.erase(it);
        if (indices.empty()) buckets_.erase(bucket);
        entries_[index] = E{};
        ++removed_;
        Squeeze();
        return true;
    }

    void Clear() {
        entries_.clear();
        buckets_.clear();
        removed_ = 0;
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
            if (entries_[remaining] == E{}) continue;
            E entry = entries_[remaining];
            visit(entry);
        }
    }

private:
    static std::size_t Hash(const E& entry) {
        if constexpr (std::is_pointer_v<E>) return std::hash<const void*>{}(entry);
        else return entry.IdentityHash();
    }
    // Only between walks: a walk's cursor indexes the list as it stands. The buckets are indexed
    // afresh, which the removals since the last squeeze pay for.
    void Squeeze() {
        if (!cursors_.empty() || removed_ == 0 || removed_ * 2 < entries_.size()) return;
        std::erase(entries_, E{});
        removed_ = 0;
        buckets_.clear();
        for (std::size_t index = 0; index < entries_.size(); ++index) buckets_[Hash(entries_[index])].push_back(index);
    }

    std::vector<E> entries_;
    std::size_t removed_ = 0;  // empty entries left by removals
    // Identity hash to the indexes of the entries with that hash, in list order.
    std::unordered_map<std::size_t, std::vector<std::size_t>> buckets_;
    std::vector<std::size_t*> cursors_;  // one per walk in progress, innermost last
};

}  // namespace MorvaneSDK::Utils
