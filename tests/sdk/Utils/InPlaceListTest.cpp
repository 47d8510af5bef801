#include "sdk/Runtime/Utils/InPlaceList.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using MorvaneSDK::Utils::InPlaceList;

// An entry whose identity hash the case chooses, so that distinct entries can share one.
struct Entry {
    int id = 0;  // 0 is the empty entry
    std::size_t hash = 0;
    std::size_t IdentityHash() const { return hash; }
    friend bool operator==(const Entry&, const Entry&) = default;
};

std::vector<int> Heard(InPlaceList<Entry>& list) {
    std::vector<int> ids;
    list.WalkBackwards([&](const Entry& e) { ids.push_back(e.id); });
    return ids;
}

// Entries are added the way the event assets add them (only when no equal one is there), then
// removed one at a time; the walk afterwards runs from the last entry to the first.
TEST(InPlaceList, EqualEntriesAreDuplicatesAndEntriesThatOnlyShareAHashAreNot) {
    struct Case {
        const char* what;
        std::vector<Entry> add;
        std::vector<Entry> remove;
        std::vector<bool> removed;  // what each removal answers
        std::vector<int> heard;
    };
    const std::vector<Case> cases = {
        {"distinct hashes", {{1, 1}, {2, 2}, {3, 3}}, {}, {}, {3, 2, 1}},
        {"one hash for three distinct entries", {{1, 7}, {2, 7}, {3, 7}}, {}, {}, {3, 2, 1}},
        {"an equal entry is a duplicate", {{1, 7}, {1, 7}, {2, 7}}, {}, {}, {2, 1}},
        {"removing one of two that share a hash keeps the other", {{1, 7}, {2, 7}}, {{1, 7}}, {true}, {2}},
        {"removing the later of two that share a hash", {{1, 7}, {2, 7}}, {{2, 7}}, {true}, {1}},
        {"an absent entry with a registered hash removes nothing", {{1, 7}}, {{2, 7}}, {false}, {1}},
        {"removed entries can come back", {{1, 7}, {2, 7}}, {{1, 7}, {2, 7}, {1, 7}}, {true, true, false}, {}},
        // Six of ten removals squeeze the list; the rest must still be found by their buckets.
        {"after a squeeze",
         {{1, 7}, {2, 7}, {3, 8}, {4, 7}, {5, 8}, {6, 7}, {7, 7}, {8, 8}, {9, 7}, {10, 7}},
         {{1, 7}, {2, 7}, {3, 8}, {4, 7}, {5, 8}, {6, 7}, {9, 7}, {11, 7}},
         {true, true, true, true, true, true, true, false},
         {10, 8, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InPlaceList<Entry> list;
        for (const Entry& e : c.add)
            if (!list.Contains(e)) list.Append(e);
        std::vector<bool> removed;
        for (const Entry& e : c.remove) removed.push_back(list.RemoveFirst(e));
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(Heard(list), c.heard);
        EXPECT_EQ(list.Count(), c.heard.size());
        for (const Entry& e : c.add) {
            const bool kept = std::find(c.heard.begin(), c.heard.end(), e.id) != c.heard.end();
            EXPECT_EQ(list.Contains(e), kept) << e.id;
        }
    }
}

TEST(InPlaceList, ReAddingAfterRemovalsKeepsEveryEntryFindable) {
    // Entries added after earlier ones were removed (and the list squeezed) land in the right bucket.
    InPlaceList<Entry> list;
    for (int id = 1; id <= 8; ++id) list.Append({id, 5});
    for (int id = 1; id <= 6; ++id) ASSERT_TRUE(list.RemoveFirst({id, 5}));
    for (int id = 1; id <= 3; ++id) list.Append({id, 5});
    EXPECT_EQ(Heard(list), (std::vector<int>{3, 2, 1, 8, 7}));
    EXPECT_TRUE(list.RemoveFirst({8, 5}));
    EXPECT_TRUE(list.RemoveFirst({2, 5}));
    EXPECT_EQ(Heard(list), (std::vector<int>{3, 1, 7}));
}

}  // namespace
