/*
 * Checks remote settings that are cached in the preference store under the key plus "_cached". A
 * fake source stands in for the service. Before a fetch, a cached value serves the entry left by
 * an earlier run or else its code default. After a fetch, the first read takes the remote value,
 * stores and flushes it, and later reads reuse it until the fetch time moves. Further tests cover
 * the kind in which a fetched text is stored, the table that assigns kinds to keys, and settings
 * fields that may be local or remote.
 */
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/AppServices/ConfigValue.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "sdk/RemoteConfig/RemoteKeyTable.h"
#include "sdk/RemoteConfig/RemoteValueText.h"
#include "sdk/RemoteConfig/ValueRemoteGettable.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace MorvaneSDK::RemoteConfig;
using Kind = Engine::PreferenceStore::Kind;

// The service as cached values see it: texts that count once "updated", read by the service's rules.
class FakeSource final : public IRemoteConfigSource {
public:
    // Registers itself as the source that cached values ask, so a test needs no further wiring.
    // The destructor clears the registration, whichever source is installed by then.
    FakeSource() { RemoteConfigSource::Install(this); }
    ~FakeSource() override { RemoteConfigSource::Install(nullptr); }

    void Fetched(std::map<std::string, std::string> texts) {
        texts_ = std::move(texts);
        updated_ = true;
        // One tick is enough, as cached values only need to see a different fetch time. Without
        // this step they would go on serving what they took before.
        fetchTime_ = Engine::DateTime::FromTicks(fetchTime_.ticks + 1);
    }

    bool IsRemoteConfigUpdated() const override { return updated_; }
    Engine::DateTime RemoteConfigFetchTime() const override { return fetchTime_; }
    // Before the first fetch every key counts as default, even if texts_ already has it.
    bool IsDefaultValue(const std::string& key) const override { return !updated_ || !texts_.count(key); }
    bool GetBool(const std::string& key, bool d) const override {
        if (IsDefaultValue(key)) return d;
        try {
            return Platform::AppServices::ConfigValue(texts_.at(key), Platform::AppServices::ValueSource::RemoteValue)
                .BooleanValue();
        } catch (const Platform::AppServices::ConfigValueFormatError&) {
            // A text that is no boolean gives the caller's default, whereas the number getters
            // below give 0 for a text that doesn't parse.
            return d;
        }
    }
    int GetInt(const std::string& key, int d) const override {
        return IsDefaultValue(key) ? d : RemoteValueText::ParseInt(texts_.at(key)).value_or(0);
    }
    float GetFloat(const std::string& key, float d) const override {
        return IsDefaultValue(key) ? d : RemoteValueText::ParseFloat(texts_.at(key)).value_or(0.0f);
    }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return IsDefaultValue(key) ? d : texts_.at(key);
    }

    // Public so that a test can change a text without moving the fetch time.
    std::map<std::string, std::string> texts_;

private:
    bool updated_ = false;
    Engine::DateTime fetchTime_ = Engine::DateTime::FromTicks(1000);
};

// Looks up the current engine on each call, so it still works after a test has replaced the
// engine.
Engine::PreferenceStore& Store() { return Engine::Runtime::Current().Prefs(); }

class CachedValueTest : public ::testing::Test {
protected:
    Testing::TempDir data;
    // Held in an optional so that a test can end the engine and start another on the same folder.
    // The folder is declared first and therefore outlives the engine.
    std::optional<Testing::EngineHarness> engine{std::in_place,
                                                 Testing::EngineHarness::Options{.dataDir = data.Path()}};
    FakeSource source;
};

TEST_F(CachedValueTest, WithoutAFetchTheCodeDefaultServesAndNothingIsWritten) {
    FirebaseRemoteCachedValue<int> value("fastforward_speed", 100);
    EXPECT_EQ(value.Value(), 100);
    // Both flags stay false before a fetch: IsDefault reports that a fetch lacked the key, not
    // merely that the code default is being served.
    EXPECT_FALSE(value.IsSet);
    EXPECT_FALSE(value.IsDefault);
    EXPECT_FALSE(Store().HasKey("fastforward_speed_cached"));
}

TEST_F(CachedValueTest, AFetchedValueIsStoredFlushedAndServedByTheNextRunBeforeItsOwnFetch) {
    source.Fetched({{"fastforward_speed", "7"}});
    FirebaseRemoteCachedValue<int> value("fastforward_speed", 100);
    EXPECT_EQ(value.Value(), 7);
    EXPECT_TRUE(value.IsSet);
    EXPECT_FALSE(value.IsDefault);
    EXPECT_EQ(Store().KindOf("fastforward_speed_cached"), Kind::Int);
    EXPECT_EQ(Store().GetInt("fastforward_speed_cached"), 7);
    EXPECT_EQ(Store().PendingChanges(), 0u) << "every refresh flushes the store";

    // The next run: a new engine on the same data folder, its fetch not done yet.
    engine.reset();
    // Takes over from the fixture's source and reports no fetch yet. The value 7 read below can
    // therefore only come from the stored entry, and IsSet stays false because this run has
    // fetched nothing.
    FakeSource nextRun;
    engine.emplace(Testing::EngineHarness::Options{.dataDir = data.Path()});
    FirebaseRemoteCachedValue<int> again("fastforward_speed", 100);
    EXPECT_EQ(again.Value(), 7);
    EXPECT_FALSE(again.IsSet);
}

TEST_F(CachedValueTest, AValueIsTakenAgainOnlyOnTheFirstReadAfterTheFetchTimeMoves) {
    source.Fetched({{"max_aim_angle", "60"}});
    FirebaseRemoteCachedValue<float> value("max_aim_angle", 75.0f);
    EXPECT_EQ(value.Value(), 60.0f);
    // Changes the text but not the fetch time, so the next read still gives 60. Fetched then moves
    // the time, and the read after it picks up 45 and stores it.
    source.texts_["max_aim_angle"] = "45";
    EXPECT_EQ(value.Value(), 60.0f);
    source.Fetched(source.texts_);
    EXPECT_EQ(value.Value(), 45.0f);
    EXPECT_EQ(Store().GetFloat("max_aim_angle_cached"), 45.0f);
}

TEST_F(CachedValueTest, AKeyAbsentRemotelyServesAndStoresEachReadersOwnDefault) {
    // Plays the part of an entry left by an earlier run. It overrides both code defaults until a
    // fetch has happened.
    Store().SetInt("show_undo_button_cached", 1);
    FirebaseRemoteCachedValue<bool> first("show_undo_button", false);
    FirebaseRemoteCachedValue<bool> second("show_undo_button", true);
    EXPECT_TRUE(first.Value()) << "the earlier run's entry serves before the fetch";
    EXPECT_TRUE(second.Value());

    // The fetch succeeds but lacks the key, so each reader returns to its own default and writes
    // it to the shared entry. The entry goes from 1 to 0 when first is read, then back to 1 when
    // second is read.
    source.Fetched({{"other", "1"}});
    EXPECT_FALSE(first.Value());
    EXPECT_TRUE(first.IsDefault);
    EXPECT_EQ(Store().GetInt("show_undo_button_cached"), 0);
    EXPECT_TRUE(second.Value());
    EXPECT_EQ(Store().GetInt("show_undo_button_cached"), 1) << "the entry holds the default refreshed last";
}

TEST_F(CachedValueTest, ANumberTextThatDoesNotParseServesAndStoresZero) {
    source.Fetched({{"fastforward_speed", "fast"}, {"max_aim_angle", "steep"}});
    FirebaseRemoteCachedValue<int> speed("fastforward_speed", 100);
    FirebaseRemoteCachedValue<float> angle("max_aim_angle", 75.0f);
    // A key that is present but unreadable gives 0, not the code default of 100, which is only for
    // absent keys.
    EXPECT_EQ(speed.Value(), 0);
    EXPECT_EQ(angle.Value(), 0.0f);
    EXPECT_EQ(Store().GetInt("fastforward_speed_cached", -1), 0);
}

TEST_F(CachedValueTest, AnEntryOfAnotherKindIsReadThroughItsText) {
    struct Case {
        const char* what;
        std::function<void()> write;
        std::function<void()> check;
    };
    // Nothing is fetched here, so each value comes from the stored entry, and each default differs
    // from the expected result to prove it. The int 2 becomes the text "2", which is no boolean
    // word and reads false. The float 2.5 becomes "2.5", which is no int and reads 0, while 1000.0
    // becomes "1000" and reads 1000.
    const std::vector<Case> cases{
        {"bool from int 2", [] { Store().SetInt("e_cached", 2); },
         [] { EXPECT_FALSE(FirebaseRemoteCachedValue<bool>("e", true).Value()); }},
        {"bool from int 1", [] { Store().SetInt("e_cached", 1); },
         [] { EXPECT_TRUE(FirebaseRemoteCachedValue<bool>("e", false).Value()); }},
        {"bool from text on", [] { Store().SetString("e_cached", "on"); },
         [] { EXPECT_TRUE(FirebaseRemoteCachedValue<bool>("e", false).Value()); }},
        {"bool from text off", [] { Store().SetString("e_cached", "off"); },
         [] { EXPECT_FALSE(FirebaseRemoteCachedValue<bool>("e", true).Value()); }},
        {"float from int", [] { Store().SetInt("e_cached", 60); },
         [] { EXPECT_EQ(FirebaseRemoteCachedValue<float>("e", 75.0f).Value(), 60.0f); }},
        {"int from float 2.5", [] { Store().SetFloat("e_cached", 2.5f); },
         [] { EXPECT_EQ(FirebaseRemoteCachedValue<int>("e", 3).Value(), 0); }},
        {"int from float 1000", [] { Store().SetFloat("e_cached", 1000.0f); },
         [] { EXPECT_EQ(FirebaseRemoteCachedValue<int>("e", 3).Value(), 1000); }},
        {"text from int", [] { Store().SetInt("e_cached", 30); },
         [] { EXPECT_EQ(FirebaseRemoteCachedValue<std::string>("e", "x").Value(), "30"); }},
        {"int from text", [] { Store().SetString("e_cached", " 12 "); },
         [] { EXPECT_EQ(FirebaseRemoteCachedValue<int>("e", 3).Value(), 12); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one key, so the entry of the row before is removed and can't affect the
        // next.
        Store().DeleteKey("e_cached");
        c.write();
        c.check();
    }
}

TEST(CachedRemoteEntry, AFetchedTextIsWrittenInTheKindItsReadersUse) {
    Testing::EngineHarness engine;
    struct Case {
        const char* key;
        const char* text;
        Kind kind;
        std::string stored;  // the entry as text
    };
    // For the unlisted keys the text decides the kind: "30" is an int, "1e3" a float, "True" the
    // int 1, and " 2,5 " is trimmed and its comma read as a decimal point. For the other keys the
    // key decides: "60" is stored as a float for max_aim_angle, "0123" stays text and keeps its
    // leading zero, and "2.5" under an int key becomes 0.
    const std::vector<Case> cases{
        {"unlisted_a", "30", Kind::Int, "30"},
        {"unlisted_b", "1e3", Kind::Float, "1000"},
        {"unlisted_c", "True", Kind::Int, "1"},
        {"unlisted_d", "a word", Kind::String, "a word"},
        {"unlisted_e", " 2,5 ", Kind::Float, "2.5"},
        {"max_aim_angle", "60", Kind::Float, "60"},
        {"score_submit_throttle_time", "1,5", Kind::Float, "1.5"},
        {"liveramp_config_id", "0123", Kind::String, "0123"},
        {"kr_api_base_url", "1e3", Kind::String, "1e3"},
        {"show_undo_button", "yes", Kind::Int, "1"},
        {"early_inter", "OFF", Kind::Int, "0"},
        {"fastforward_speed", "2.5", Kind::Int, "0"},
        {"adShowCap_ca-app-pub-1/2", "5", Kind::Int, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(CachedRemoteEntry::WriteFetchedText(c.key, c.text));
        const std::string prefsKey = std::string(c.key) + "_cached";
        ASSERT_EQ(Store().KindOf(prefsKey), c.kind);
        EXPECT_EQ(CachedRemoteEntry::ReadString(prefsKey), c.stored);
    }
    // Relies on the loop having stored "yes" as 1 under this key. A text that is no boolean word
    // returns false and writes nothing.
    EXPECT_FALSE(CachedRemoteEntry::WriteFetchedText("show_undo_button", "maybe"));
    EXPECT_EQ(Store().GetInt("show_undo_button_cached"), 1) << "a rejected text leaves the entry";
}

TEST(RemoteKeyTable, EveryKeyIsListedOnceAndItsCodeDefaultReadsInItsKind) {
    std::set<std::string_view> seen;
    for (const RemoteKey& key : RemoteKeyTable::All()) {
        SCOPED_TRACE(std::string(key.key));
        EXPECT_TRUE(seen.insert(key.key).second) << "listed twice";
        // A prefix row stands for a group of keys and not for one full key, so looking it up by
        // its own text is not checked.
        if (!key.isPrefix) {
            // Compares addresses, so Find must return the table's own row and not a copy or
            // another row that matches.
            EXPECT_EQ(RemoteKeyTable::Find(key.key), &key);
        }
        if (!key.codeDefault) continue;
        const std::string text(*key.codeDefault);
        // Parses each default by the rule for its key's kind, so a default that its readers
        // couldn't parse fails here. Text accepts anything and needs no check.
        switch (key.kind) {
            case RemoteKind::Int: EXPECT_TRUE(RemoteValueText::ParseInt(text)); break;
            case RemoteKind::Float: EXPECT_TRUE(RemoteValueText::ParseFloat(text)); break;
            case RemoteKind::Bool: EXPECT_TRUE(RemoteValueText::ParseBooleanWord(text)); break;
            case RemoteKind::String: break;
        }
    }
    // Matches through the prefix row, whatever follows the prefix, while an unknown key gives no
    // kind at all.
    EXPECT_EQ(RemoteKeyTable::KindOf("adShowCap_some-unit"), RemoteKind::Int);
    EXPECT_EQ(RemoteKeyTable::KindOf("not_a_key"), std::nullopt);
}

TEST_F(CachedValueTest, ASettingsFieldIsLocalUnlessMarkedRemote) {
    source.Fetched({{"popup_time", "9.5"}});
    ValueRemoteGettable<float> local(4.0f, false, "popup_time");
    // The field names a key that has been fetched, but without the remote flag it keeps its own 4
    // and leaves the store alone.
    EXPECT_EQ(local.Value(), 4.0f);
    EXPECT_FALSE(Store().HasKey("popup_time_cached"));

    ValueRemoteGettable<float> remote;
    // Fills the field through its serialized names, as loaded settings would. With the remote flag
    // on, the fetched 9.5 replaces the local 4.0.
    Engine::JsonUtil::FromJson(R"({"_value":4.0,"_isRemote":true,"_keyRemote":"popup_time"})", remote, "test");
    EXPECT_EQ(remote.Value(), 9.5f);
    EXPECT_EQ(Store().GetFloat("popup_time_cached"), 9.5f);

    Testing::LogCapture log;
    ValueRemoteGettable<int> unnamed(3, true, "");
    // A remote field without a key falls back to its local 3. The message is logged on each read,
    // not just once, so two reads give a count of 2.
    EXPECT_EQ(unnamed.Value(), 3);
    EXPECT_EQ(unnamed.Value(), 3);
    EXPECT_EQ(log.Count("No remote key ''!"), 2);
}

}  // namespace
