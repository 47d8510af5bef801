/*
 * Checks how remote values are read and when code waiting for them runs. A cached value looks
 * first at the last fetch, then at its copy in the preferences, then at its default, and a read
 * from a fetch refreshes that copy. ScriptedRemoteSource takes the place of the service: creating
 * it changes nothing, and its Fetch call makes values available. Callbacks given to
 * ExecuteWhenInited wait for that first fetch.
 */
#include "kit/OvUtils/RemoteValues/RemoteValues.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue;
using OvKit::RemoteValues;

class RemoteValuesTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
    Testing::KitState kit;
};

// The kit's services read remote values through the SDK's cached value; the scripted source the
// kit's tests use feeds it as the remote-configuration service does.
using FirebaseRemoteCachedValueTest = RemoteValuesTest;

TEST_F(FirebaseRemoteCachedValueTest, TakesFetchedThenStoredThenDefault) {
    FirebaseRemoteCachedValue<int> value("some_count", 7);
    EXPECT_EQ(value.Value(), 7);
    // The copy is stored under the key with "_cached" added. The same value object picks it up, so
    // the earlier default was not held in memory.
    Engine::PlayerPrefs::SetInt("some_count_cached", 3);
    EXPECT_EQ(value.Value(), 3);

    Testing::ScriptedRemoteSource remote;
    EXPECT_EQ(value.Value(), 3) << "nothing fetched yet";
    remote.Fetch({{"some_count", "12"}});
    EXPECT_EQ(value.Value(), 12);
    EXPECT_FALSE(value.IsDefault);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("some_count_cached"), 12);
    // After a fetch the stored copy no longer counts: it held 12, yet the result is the default,
    // 7.
    remote.Fetch({});
    EXPECT_EQ(value.Value(), 7) << "a key absent from the fetch has its default";
    EXPECT_TRUE(value.IsDefault);
}

TEST_F(FirebaseRemoteCachedValueTest, TypedReadsOfFetchedTexts) {
    Testing::ScriptedRemoteSource remote;
    // The texts are chosen to be awkward: a number with letters, a decimal comma, words for bools
    // and spaces at both ends, which a string must keep.
    remote.Fetch({{"i", "x12"}, {"f", "1,5"}, {"g", "abc"}, {"b", "true"}, {"c", "yes"}, {"d", "maybe"},
                  {"s", " text "}});
    // The default covers a missing key, not an unreadable number: "x12" gives 0 although the
    // default is 9.
    EXPECT_EQ(FirebaseRemoteCachedValue<int>("i", 9).Value(), 0) << "an int that does not parse reads 0";
    EXPECT_FLOAT_EQ(FirebaseRemoteCachedValue<float>("f", 9.0f).Value(), 1.5f);
    EXPECT_FLOAT_EQ(FirebaseRemoteCachedValue<float>("g", 9.0f).Value(), 0.0f);
    EXPECT_EQ(FirebaseRemoteCachedValue<std::string>("s", "").Value(), " text ");
    EXPECT_EQ(FirebaseRemoteCachedValue<int>("absent", 9).Value(), 9);

    // "maybe" is no known word for true or false, so it gives the default. It is listed with both
    // defaults to show that the result follows them, unlike numbers, which fall to 0.
    const struct {
        const char* key;
        bool defaultValue;
        bool read;
    } bools[] = {{"b", false, true}, {"c", false, true}, {"d", true, true}, {"d", false, false}};
    for (const auto& c : bools) {
        FirebaseRemoteCachedValue<bool> flag(c.key, c.defaultValue);
        EXPECT_EQ(flag.Value(), c.read) << c.key;
        // The result is stored even when it came from the default. The second "d" case therefore
        // has to overwrite the 1 left by the first with 0.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(std::string(c.key) + "_cached"), c.read ? 1 : 0) << c.key;
    }
}

// A stored bool is true exactly when the stored int is 1; entries of other kinds (as a real-time
// update may write them) are read through their text.
TEST_F(FirebaseRemoteCachedValueTest, StoredBoolsReadByTheirEntry) {
    const struct {
        const char* what;
        void (*store)();
        bool read;
    } cases[] = {
        {"int 1", [] { Engine::PlayerPrefs::SetInt("flag_cached", 1); }, true},
        {"int 2", [] { Engine::PlayerPrefs::SetInt("flag_cached", 2); }, false},
        {"int 0", [] { Engine::PlayerPrefs::SetInt("flag_cached", 0); }, false},
        {"float 1", [] { Engine::PlayerPrefs::SetFloat("flag_cached", 1.0f); }, true},
        {"text yes", [] { Engine::PlayerPrefs::SetString("flag_cached", "yes"); }, true},
        {"text off", [] { Engine::PlayerPrefs::SetString("flag_cached", "off"); }, false},
    };
    for (const auto& c : cases) {
        // Clears the entry left by the case before, which may be of another kind.
        Engine::PlayerPrefs::DeleteKey("flag_cached");
        c.store();
        // The default is the opposite of the expected result, so falling back to it instead of
        // reading the entry would fail the check.
        EXPECT_EQ(FirebaseRemoteCachedValue<bool>("flag", !c.read).Value(), c.read) << c.what;
    }
}

TEST_F(RemoteValuesTest, WhenInitedQueueRunsAtOnceOrOnTheFirstUpdatedFrame) {
    Testing::ScriptedRemoteSource remote;
    std::vector<int> ran;
    RemoteValues::ExecuteWhenInited([&] { ran.push_back(1); });
    RemoteValues::ExecuteWhenInited([&] { ran.push_back(2); });
    // Frames alone must not release the queue; only a fetch does.
    engine.StepFrames(5);
    EXPECT_TRUE(ran.empty());
    remote.Fetch({});
    // Values are already there, so this callback runs inside the call and overtakes the two still
    // queued.
    RemoteValues::ExecuteWhenInited([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{3}));
    // The queue empties on the next frame and not within Fetch, in the order the callbacks were
    // added.
    engine.Step();
    EXPECT_EQ(ran, (std::vector<int>{3, 1, 2}));
}

}  // namespace
