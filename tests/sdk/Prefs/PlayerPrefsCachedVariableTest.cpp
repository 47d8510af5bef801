/*
 * Runs the same checks on two families of preference-backed variables, which read their entry when
 * constructed and then serve a copy held in memory. Set compares with that copy and writes and
 * flushes only on a change, while Inc and Dec write every time. The tests tell a skipped write
 * from a real one by leaving an unrelated change pending: a flush brings PendingChanges to 0, a
 * skipped write leaves it at 1. Reopen ends the engine and reads the file, which shows what truly
 * reached the disk.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableBool.h"
#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableFloat.h"
#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableInt.h"
#include "kit/OvUtils/Prefs/PlayerPrefsCachedVariableString.h"
#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableBool.h"
#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableFloat.h"
#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableInt.h"
#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableString.h"
#include "tests/support/EngineHarness.h"

namespace {

// Gives one namespace's four classes common names, so a typed test can write TypeParam::Int and
// run unchanged on either family.
struct SdkFamily {
    using Bool = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableBool;
    using Int = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableInt;
    using Float = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableFloat;
    using String = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableString;
};
struct KitFamily {
    using Bool = Kindral::Utils::Prefs::PlayerPrefsCachedVariableBool;
    using Int = Kindral::Utils::Prefs::PlayerPrefsCachedVariableInt;
    using Float = Kindral::Utils::Prefs::PlayerPrefsCachedVariableFloat;
    using String = Kindral::Utils::Prefs::PlayerPrefsCachedVariableString;
};

template <class F>
class PlayerPrefsCachedVariableTest : public ::testing::Test {
protected:
    Engine::PreferenceStore& Store() { return engine->Runtime().Prefs(); }
    // A change nobody flushed yet: whether it is still pending tells whether the store was saved.
    void MarkStoreDirty() { Store().SetInt("unrelated", Store().GetInt("unrelated") + 1); }

    // Closes the engine and reads the file as the next run would.
    std::unique_ptr<Engine::PreferenceStore> Reopen() {
        // The engine must let go of the file before a second store opens it. Store() dereferences
        // the engine pointer, so it can't be used after this, and Reopen belongs at the end of a
        // test.
        engine.reset();
        return std::make_unique<Engine::PreferenceStore>(dir.Path() / "prefs.sqlite");
    }

    // Declared before the engine because the engine's options use its path. Members are destroyed
    // in reverse order, so the engine also closes before the folder object goes away.
    Testing::TempDir dir;
    std::unique_ptr<Testing::EngineHarness> engine =
        std::make_unique<Testing::EngineHarness>(Testing::EngineHarness::Options{.dataDir = dir.Path()});
};

using Families = ::testing::Types<SdkFamily, KitFamily>;
TYPED_TEST_SUITE(PlayerPrefsCachedVariableTest, Families);

TYPED_TEST(PlayerPrefsCachedVariableTest, MakingOneReadsOnlyAndAnUnchangedSetTouchesNothing) {
    typename TypeParam::Int counter("sessions", 4);
    EXPECT_EQ(counter.Value(), 4);
    EXPECT_FALSE(this->Store().HasKey("sessions"));

    this->MarkStoreDirty();
    // The 4 came from the default and has no entry in the store, yet it equals the cached value,
    // so Set skips the write. The comparison is with the cache, not with the store.
    counter.Set(4);
    EXPECT_FALSE(this->Store().HasKey("sessions"));
    EXPECT_EQ(this->Store().PendingChanges(), 1u);  // not flushed

    counter.Set(5);
    EXPECT_EQ(this->Store().PendingChanges(), 0u);  // written and flushed at once
    // Reads never go back to the store.
    this->Store().SetInt("sessions", 99);
    EXPECT_EQ(counter.Value(), 5);
    // The 99 was put in the store but never flushed, and closing the engine doesn't save it, so
    // the file still holds the 5 that Set flushed.
    EXPECT_EQ(this->Reopen()->GetInt("sessions"), 5);
}

// Each kind's stored form and its "unchanged" rule.
TYPED_TEST(PlayerPrefsCachedVariableTest, EachKindStoresItsOwnFormAndWritesOnlyRealChanges) {
    auto& store = this->Store();
    {
        SCOPED_TRACE("bool: an int entry, 1 or 0; any int above 0 reads true");
        typename TypeParam::Bool flag("sound", true);
        EXPECT_TRUE(flag.Value());
        EXPECT_FALSE(store.HasKey("sound"));
        flag.Set(false);
        EXPECT_EQ(store.KindOf("sound"), Engine::PreferenceStore::Kind::Int);
        // The fallback of -1 tells a stored 0 from a missing entry.
        EXPECT_EQ(store.GetInt("sound", -1), 0);
        flag.Set(true);
        EXPECT_EQ(store.GetInt("sound", -1), 1);
        store.SetInt("seven", 7);
        store.SetInt("negative", -3);
        // Each default is the opposite of the expected result, so only the stored number can make
        // these pass: 7 reads true and -3 reads false.
        EXPECT_TRUE(typename TypeParam::Bool("seven", false).Value());
        EXPECT_FALSE(typename TypeParam::Bool("negative", true).Value());
        EXPECT_FALSE(typename TypeParam::Bool("absent", false).Value());
    }
    {
        SCOPED_TRACE("float: 0 equals -0 and a not-a-number equals a not-a-number");
        typename TypeParam::Float speed("speed", 0.0f);
        this->MarkStoreDirty();
        speed.Set(-0.0f);
        EXPECT_FALSE(store.HasKey("speed"));
        speed.Set(std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(std::isnan(store.GetFloat("speed")));
        this->MarkStoreDirty();
        // A plain == never finds two NaNs equal and would write again on each Set. The count
        // staying at 1 shows that this second NaN was taken as unchanged.
        speed.Set(std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(store.PendingChanges(), 1u);
        speed.Set(2.5f);
        EXPECT_EQ(store.GetFloat("speed"), 2.5f);
        EXPECT_EQ(store.PendingChanges(), 0u);
    }
    {
        SCOPED_TRACE("text: nothing cached means any Set writes, the empty text too");
        typename TypeParam::String session("session_id", std::nullopt);
        EXPECT_FALSE(session.Value().has_value());
        // An absent value and the empty text are different states, so this first Set is a change
        // and creates the entry. The same Set repeated below is not.
        session.Set(std::string());
        EXPECT_TRUE(store.HasKey("session_id"));
        EXPECT_EQ(session.Value(), std::optional<std::string>(""));
        this->MarkStoreDirty();
        session.Set(std::string());
        EXPECT_EQ(store.PendingChanges(), 1u);
        session.Set(std::string("abc"));
        EXPECT_EQ(store.GetString("session_id"), "abc");
        // Once an entry exists, the default passed to the constructor is ignored.
        EXPECT_EQ(typename TypeParam::String("session_id", std::string("default")).Value(),
                  std::optional<std::string>("abc"));
    }
}

TYPED_TEST(PlayerPrefsCachedVariableTest, IncAndDecAlwaysWriteAndWrap) {
    typename TypeParam::Int games("games", 5);
    this->MarkStoreDirty();
    // Inc returns the new value, 6, and its flush also carries out the unrelated pending change.
    EXPECT_EQ(games.Inc(), 6);
    EXPECT_EQ(this->Store().PendingChanges(), 0u);
    EXPECT_EQ(typename TypeParam::Int("games", 0).Value(), 6);

    typename TypeParam::Int top("top", std::numeric_limits<int>::max());
    // Signed overflow is undefined in C++, so the wrap has to be made on purpose: 2147483647 plus
    // 1 gives -2147483648, and Dec goes back to 2147483647.
    EXPECT_EQ(top.Inc(), std::numeric_limits<int>::min());
    EXPECT_EQ(top.Dec(), std::numeric_limits<int>::max());
    EXPECT_EQ(this->Reopen()->GetInt("top"), std::numeric_limits<int>::max());
}

TEST(PlayerPrefsCachedVariable, BothFamiliesShareTheSameEntries) {
    Testing::EngineHarness engine;
    MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableInt sdk("shared", 0);
    sdk.Set(12);
    // Must be constructed after sdk.Set(12), since the entry is read only at construction. For the
    // same reason sdk still reports 12 after kit has stored 13.
    Kindral::Utils::Prefs::PlayerPrefsCachedVariableInt kit("shared", 0);
    EXPECT_EQ(kit.Value(), 12);
    kit.Inc();
    EXPECT_EQ(MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableInt("shared", 0).Value(), 13);
    EXPECT_EQ(sdk.Value(), 12);  // each object keeps its own copy
}

}  // namespace
