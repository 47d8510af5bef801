#include "kit/OvUtils/RemoteValues/RemoteValues.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::RemoteCachedValue;
using OvKit::RemoteValues;

class RemoteValuesTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
};

TEST_F(RemoteValuesTest, CachedValueTakesFetchedThenStoredThenDefault) {
    RemoteCachedValue<int> value("some_count", 7);
    EXPECT_EQ(value.Value(), 7);
    Engine::PlayerPrefs::SetInt("some_count_cached", 3);
    EXPECT_EQ(value.Value(), 3);

    Testing::ScriptedRemoteSource remote;
    EXPECT_EQ(value.Value(), 3) << "nothing fetched yet";
    remote.Fetch({{"some_count", "12"}});
    EXPECT_EQ(value.Value(), 12);
    EXPECT_FALSE(value.IsDefault());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("some_count_cached"), 12);
    remote.Fetch({});
    EXPECT_EQ(value.Value(), 7) << "a key absent from the fetch has its default";
    EXPECT_TRUE(value.IsDefault());
}

TEST_F(RemoteValuesTest, TypedReadsOfTextsThatDoNotParse) {
    Testing::ScriptedRemoteSource remote;
    remote.Fetch({{"i", "x12"}, {"f", "1,5"}, {"g", "abc"}, {"b", "true"}, {"c", "yes"}, {"s", " text "}});
    EXPECT_EQ(RemoteValues::GetValue<int>("i", 9), 0);
    EXPECT_FLOAT_EQ(RemoteValues::GetValue<float>("f", 9.0f), 1.5f);
    EXPECT_FLOAT_EQ(RemoteValues::GetValue<float>("g", 9.0f), 0.0f);
    EXPECT_TRUE(RemoteValues::GetValue<bool>("b", false));
    EXPECT_FALSE(RemoteValues::GetValue<bool>("c", false));
    EXPECT_EQ(RemoteValues::GetValue<std::string>("s", ""), " text ");
    EXPECT_EQ(RemoteValues::GetValue<int>("absent", 9), 9);

    RemoteCachedValue<bool> flag("b", false);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("b_cached"), 1);
}

TEST_F(RemoteValuesTest, WhenInitedQueueRunsAtOnceOrOnTheFirstUpdatedFrame) {
    Testing::ScriptedRemoteSource remote;
    std::vector<int> ran;
    RemoteValues::ExecuteWhenInited([&] { ran.push_back(1); });
    RemoteValues::ExecuteWhenInited([&] { ran.push_back(2); });
    engine.StepFrames(5);
    EXPECT_TRUE(ran.empty());
    remote.Fetch({});
    RemoteValues::ExecuteWhenInited([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{3}));
    engine.Step();
    EXPECT_EQ(ran, (std::vector<int>{3, 1, 2}));
}

}  // namespace
