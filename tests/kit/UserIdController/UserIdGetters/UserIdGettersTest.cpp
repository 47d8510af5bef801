/*
 * Checks how the identifier getters turn a plug-in answer into a value, a done flag and a set
 * flag. Tests script the plug-in through the fixture, call Retrieve and then step the engine once,
 * because the answer lands in a frame and not inside the call. One parameterised suite holds the
 * advertising-id and App Set ID getters to the same two cases. The others cover the content reader
 * getter, which also validates its value and keeps a copy in preferences for later runs. Counting
 * plug-in calls shows whether a getter asked again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/UserIdController/UserIdGetters/AppsetUserId.h"
#include "kit/UserIdController/UserIdGetters/ContentReaderUserid.h"
#include "kit/UserIdController/UserIdGetters/GaidUserId.h"
#include "tests/kit/UserIdController/UserIdFixture.h"

namespace {

using OvKit::ContentReaderUserid;
using Testing::UserIdFixture;

// The advertising-id and App Set ID getters follow one rule; each case is one of them.
struct DeviceIdGetter {
    // Ends the generated test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    UserIdFixture::Call call;
    // A factory and not a ready getter, because parameters are built before a fixture has started
    // an engine.
    std::function<std::unique_ptr<OvKit::IUserIdGettable>()> make;
};

class DeviceIdGetterTest : public UserIdFixture, public ::testing::WithParamInterface<DeviceIdGetter> {
protected:
    // Made after the base fixture, so the engine and the scripted plug-in already exist.
    std::unique_ptr<OvKit::IUserIdGettable> getter = GetParam().make();
    int Asks() const { return plugin.CountOf(GetParam().call); }
};

TEST_P(DeviceIdGetterTest, HoldsItsFirstValueForGoodAndNeverAsksAgain) {
    // The same answer comes every time, so a needless second ask would not show in the value, only
    // in the count below.
    plugin.Always(GetParam().call, Answer::Value("id-1"));
    EXPECT_FALSE(getter->IsDone()) << "idle until asked";
    getter->Retrieve();
    EXPECT_FALSE(getter->IsDone());
    engine().Step();
    EXPECT_TRUE(getter->IsDone());
    EXPECT_TRUE(getter->IsSet());
    EXPECT_EQ(getter->Value(), "id-1");

    getter->Retrieve();
    EXPECT_TRUE(getter->IsDone()) << "a held value is not asked again, so the getter stays done";
    EXPECT_EQ(Asks(), 1);
}

TEST_P(DeviceIdGetterTest, AnErrorLeavesItDoneWithoutAValueAndTheNextRetrieveAsksAgain) {
    // The second answer is empty text on purpose: being set depends on an answer having come, not
    // on its length.
    plugin.Script(GetParam().call, {Answer::Error("unavailable"), Answer::Value("")});
    getter->Retrieve();
    engine().Step();
    EXPECT_TRUE(getter->IsDone());
    EXPECT_FALSE(getter->IsSet());
    EXPECT_EQ(getter->Value(), std::nullopt);

    getter->Retrieve();
    engine().Step();
    EXPECT_EQ(Asks(), 2);
    EXPECT_TRUE(getter->IsSet()) << "any text counts, the empty one too";
    EXPECT_EQ(getter->Value(), "");
}

INSTANTIATE_TEST_SUITE_P(
    UserIdGetters, DeviceIdGetterTest,
    ::testing::Values(DeviceIdGetter{"GaidUserId", UserIdFixture::Call::GetGaid,
                                     [] { return std::make_unique<OvKit::GaidUserId>(); }},
                      DeviceIdGetter{"AppsetUserId", UserIdFixture::Call::GetAppSetId,
                                     [] { return std::make_unique<OvKit::AppsetUserId>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole text is checked without trimming, so a leading blank fails just as an inner one does,
// and a letter outside ASCII fails too.
TEST(ContentReaderUserid, AcceptsOnlyLowerCaseLettersDigitsAndHyphens) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"3f2a-77b0-user", true}, {"0", true}, {"-", true}, {"abcxyz0189", true},
        {std::nullopt, false}, {"", false}, {"   ", false}, {"\t\n", false},
        {"Abc", false},      // upper case
        {"abc def", false},  // a blank inside
        {"abc_def", false}, {"abc.def", false}, {"caf\xc3\xa9", false}, {" abc", false},
    };
    for (const auto& [value, valid] : cases)
        EXPECT_EQ(ContentReaderUserid::IsValid(value), valid) << (value ? "'" + *value + "'" : "missing");
}

// The getter sits behind a pointer so that a test can drop it before Restart and build another on
// the new engine.
class ContentReaderUseridTest : public UserIdFixture {
protected:
    std::unique_ptr<ContentReaderUserid> getter = std::make_unique<ContentReaderUserid>();
    void Read() {
        getter->Retrieve();
        engine().Step();
    }
};

TEST_F(ContentReaderUseridTest, WithoutTheRewardsAppOnAFirstRunItIsDoneWithNothing) {
    plugin.Always(Call::GetValue, Answer::Error("The rewards app is not installed"));
    Read();
    EXPECT_TRUE(getter->IsDone());
    EXPECT_FALSE(getter->IsSet());
    EXPECT_EQ(getter->Value(), std::nullopt);
}

TEST_F(ContentReaderUseridTest, AGoodIdIsStoredAndFlushedAtOnceAndServesAFailedReadInALaterRun) {
    // The plug-in outlives Restart, so the first answer serves this run and the second the later
    // one.
    plugin.Script(Call::GetValue, {Answer::Value("user-1"), Answer::Error("not installed")});
    Read();
    EXPECT_EQ(getter->Value(), "user-1");
    EXPECT_EQ(engine().Runtime().Prefs().PendingChanges(), 0u) << "flushed with the write";
    EXPECT_EQ(OvKit::PlayerPrefsManager::GetString("c_userid_cached", ""), "user-1");

    // An ask here would use up the scripted error meant for the later run.
    getter->Retrieve();
    EXPECT_TRUE(getter->IsDone()) << "after a success nothing is asked";

    getter.reset();
    Restart();
    getter = std::make_unique<ContentReaderUserid>();
    Read();
    EXPECT_TRUE(getter->IsDone());
    EXPECT_TRUE(getter->IsSet());
    EXPECT_EQ(getter->Value(), "user-1");
    // One ask in each run, counted across the restart.
    EXPECT_EQ(plugin.CountOf(Call::GetValue), 2);
}

TEST_F(ContentReaderUseridTest, AnInvalidIdIsAnErrorNeverStoredAndAskedAgainUntilAGoodOne) {
    // Written directly to preferences, as if an earlier run had stored it.
    OvKit::PlayerPrefsManager::SetString("c_userid_cached", "stored-1");
    plugin.Script(Call::GetValue, {Answer::Value("User-2"), Answer::Value("  "), Answer::Value("user-3")});
    Read();
    EXPECT_TRUE(getter->IsSet());
    EXPECT_EQ(getter->Value(), "stored-1") << "the stored copy stands in";
    EXPECT_EQ(OvKit::PlayerPrefsManager::GetString("c_userid_cached", ""), "stored-1");

    getter->Retrieve();
    EXPECT_FALSE(getter->IsDone()) << "asks again after a failed read";
    EXPECT_FALSE(getter->IsSet());
    EXPECT_EQ(getter->Value(), "stored-1") << "the value stays while it asks";
    // The second answer, blanks only, arrives here and is refused like the first.
    engine().Step();
    EXPECT_EQ(getter->Value(), "stored-1");

    Read();
    EXPECT_EQ(getter->Value(), "user-3");
    EXPECT_EQ(OvKit::PlayerPrefsManager::GetString("c_userid_cached", ""), "user-3");
    getter->Retrieve();
    EXPECT_EQ(plugin.CountOf(Call::GetValue), 3) << "no more asks after a success";
}

// The stored copy must pass the same rule as a fresh id; this one breaks it with upper case and a
// blank.
TEST_F(ContentReaderUseridTest, ADamagedStoredCopyIsNotUsed) {
    OvKit::PlayerPrefsManager::SetString("c_userid_cached", "Not Valid");
    plugin.Always(Call::GetValue, Answer::Error("not installed"));
    Read();
    EXPECT_TRUE(getter->IsDone());
    EXPECT_FALSE(getter->IsSet());
    EXPECT_EQ(getter->Value(), std::nullopt);
}

}  // namespace
