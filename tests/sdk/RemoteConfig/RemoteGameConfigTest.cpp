/*
 * Runs a RemoteGameConfig through enabling, Init and loading, with values planted in the
 * app-services SDK and in PlayerPrefs. The fixture ties one variable of each type to a named
 * description and gives it an authored value, so a test can tell whether a result came from the
 * asset, the SDK or a stored entry. Init copies the SDK's texts into the variables and into
 * PlayerPrefs entries whose keys start with Gamec_, and OnEnable reads those entries back. SDK
 * values therefore have to be in place before Init, and stored entries before OnEnable.
 */
#include "sdk/RemoteConfig/RemoteGameConfig.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/AppServices/RemoteConfig.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace MorvaneSDK::RemoteConfig;
using MorvaneSDK::Variables::BoolVariable;
using MorvaneSDK::Variables::FloatVariable;
using MorvaneSDK::Variables::IntVariable;
using MorvaneSDK::Variables::StringVariable;
using Engine::PlayerPrefs;

class RemoteGameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.intVariables.push_back(Desc<IntRemoteVariableDesc>("rows_count", rows));
        config.floatVariables.push_back(Desc<FloatRemoteVariableDesc>("ball_speed", speed));
        config.stringVariables.push_back(Desc<StringRemoteVariableDesc>("theme", theme));
        config.booleanVariables.push_back(Desc<RemoteBooleanVariableDesc>("night_mode", night));
        config._balanceId = "asset_balance";
        rows.SetAuthoredValue(7);
        speed.SetAuthoredValue(1.5f);
        theme.SetAuthoredValue(std::string("classic"));
        night.SetAuthoredValue(true);
    }
    // The SDK instance is reached through a static accessor and is not owned by the fixture, so
    // its values are emptied here to keep them out of the next test.
    void TearDown() override { Remote({}); }

    // The description holds the variable's address, so what the config writes shows directly in
    // the fixture's members.
    template <class TDesc, class TVariable>
    static TDesc Desc(const char* name, TVariable& variable) {
        TDesc d;
        d.name = name;
        d.variable = &variable;
        return d;
    }
    // What the app-services SDK holds now (as in-app defaults: the asset does not ask).
    void Remote(std::map<std::string, Platform::AppServices::DefaultValue> values) {
        (void)Platform::AppServices::RemoteConfig::DefaultInstance().SetDefaultsAsync(std::move(values));
        // The returned task is dropped, so one frame is stepped to let the asynchronous call
        // settle before the test goes on.
        engine.Step();
    }

    // Declared first, so the engine is built before the config and variables and destroyed after
    // them.
    Testing::EngineHarness engine;
    RemoteGameConfig config;
    IntVariable rows;
    FloatVariable speed;
    StringVariable theme;
    BoolVariable night;
};

TEST_F(RemoteGameConfigTest, InitCopiesRemoteValuesIntoTheVariablesAndItsOwnEntriesWhichTheNextEnablingRestores) {
    config.OnEnable();
    EXPECT_EQ(rows.Value(), 7) << "no entries yet: the asset's own values stay";
    EXPECT_EQ(config.BalanceId(), "asset_balance");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gamec_rows_count"));

    // The texts exercise the conversions: " 12 " is trimmed to 12, the comma in "2,25" is a
    // decimal point, and "off" is a boolean word. The last two keys have no description in the
    // lists, yet the config reads them itself.
    Remote({{"rows_count", std::string(" 12 ")}, {"ball_speed", std::string("2,25")}, {"theme", std::string("neon")},
            {"night_mode", std::string("off")}, {"level_balance_id", std::string("b2")},
            {"game_analytics_enabled", std::string("yes")}});
    config.Init();
    EXPECT_EQ(rows.Value(), 12);
    EXPECT_FLOAT_EQ(speed.Value(), 2.25f);
    EXPECT_EQ(theme.Value(), "neon");
    EXPECT_FALSE(night.Value());
    EXPECT_EQ(config.BalanceId(), "b2");
    EXPECT_TRUE(config.IsGameAnalyticsEnabled());
    EXPECT_EQ(PlayerPrefs::GetInt("Gamec_rows_count"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Gamec_ball_speed"), 2.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Gamec_theme"), "neon");
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(PlayerPrefs::GetInt("Gamec_night_mode", -1), 0);

    config.OnDisable();
    // With the variables overwritten and the SDK emptied, the stored entries are the one place
    // left that holds 12 and "neon".
    rows.Value(1);
    theme.Value(std::string("x"));
    Remote({});
    config.OnEnable();
    EXPECT_FALSE(config.IsInitialized());
    EXPECT_EQ(rows.Value(), 12) << "restored from its entry, not from the SDK";
    EXPECT_EQ(theme.Value(), "neon");
    EXPECT_EQ(config.BalanceId(), "b2");
}

TEST_F(RemoteGameConfigTest, AfterInitAKeyTheSdkLacksReadsAsZeroEmptyOrFalseNotAsTheAssetsValue) {
    // The one key present has an unreadable text and the others are absent. The authored values 7,
    // 1.5, "classic" and true all differ from the zero, empty or false result, so a fallback to
    // them would show.
    Remote({{"rows_count", std::string("many")}});
    config.Init();
    EXPECT_EQ(rows.Value(), 0) << "a text that does not parse reads as 0";
    EXPECT_EQ(speed.Value(), 0.0f);
    EXPECT_EQ(theme.Value(), "");
    EXPECT_FALSE(night.Value());
    EXPECT_EQ(config.BalanceId(), "");
    // The empty text is written as an entry too; a missing one would answer "unset".
    EXPECT_EQ(PlayerPrefs::GetString("Gamec_theme", "unset"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("Gamec_night_mode", -1), 0);
}

TEST_F(RemoteGameConfigTest, AStoredBoolAboveOneRestoresAsTrue) {
    // Authored as false, so a true result can come only from the stored 2.
    night.SetAuthoredValue(false);
    PlayerPrefs::SetInt("Gamec_night_mode", 2);
    config.OnEnable();
    EXPECT_TRUE(night.Value());
    EXPECT_TRUE(config.GetValue<bool>("night_mode", false));
}

TEST_F(RemoteGameConfigTest, ASecondInitChangesAndRaisesNothingAndALateListenerIsCalledAtOnce) {
    int changed = 0;
    // Kept in a named object because RemoveListener must later be given an equal action.
    const Engine::Action onChanged = [&] { ++changed; };
    config.AddListener(onChanged);
    Remote({{"rows_count", std::string("3")}});
    config.Init();
    EXPECT_EQ(changed, 1);
    // The SDK now says 4, but rows stays at 3 because a second Init reads nothing.
    Remote({{"rows_count", std::string("4")}});
    config.Init();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rows.Value(), 3);

    int late = 0;
    config.AddListener([&] { ++late; });
    EXPECT_EQ(late, 1);
    config.RemoveListener(onChanged);
    // Enabling again clears the initialized state, so the Init after it reads the SDK anew: rows
    // goes from 3 to 4 and late from 1 to 2.
    config.OnEnable();
    config.Init();
    EXPECT_EQ(changed, 1) << "removed";
    EXPECT_EQ(late, 2);
    EXPECT_EQ(rows.Value(), 4);
}

TEST_F(RemoteGameConfigTest, ABoolTextTheSdkRejectsEndsTheReadingThereButInitStillCompletes) {
    // Order matters here: "broken" goes before night_mode and "after" goes last. The integers are
    // read before the booleans, so rows gets its 5, while "after" keeps its authored true although
    // the SDK holds "false" for it.
    config.booleanVariables.insert(config.booleanVariables.begin(), Desc<RemoteBooleanVariableDesc>("broken", night));
    BoolVariable after;
    after.SetAuthoredValue(true);
    config.booleanVariables.push_back(Desc<RemoteBooleanVariableDesc>("after", after));
    Remote({{"rows_count", std::string("5")}, {"broken", std::string("maybe")}, {"after", std::string("false")}});
    int changed = 0;
    config.AddListener([&] { ++changed; });
    Testing::LogCapture log;
    config.Init();
    EXPECT_EQ(rows.Value(), 5) << "read before the failure";
    EXPECT_TRUE(after.Value()) << "never reached";
    EXPECT_TRUE(log.Contains("[RemoteGameConfigBase][Init] ConfigValue 'maybe' is not a boolean value"));
    EXPECT_TRUE(log.Contains("[RemoteGameConfigBase][Init] complete"));
    EXPECT_EQ(changed, 1);
}

TEST(RemoteGameConfig, AssetDataNamesItsVariablesAndLoadingRestoresTheStoredValues) {
    Testing::EngineHarness engine;
    // The entry must exist before from_json runs, since loading alone restores it; the test never
    // calls OnEnable or Init.
    PlayerPrefs::SetInt("Gamec_lives", 4);
    auto& lives = Engine::Assets::Get<IntVariable>("remoteGameConfigTestLives");
    RemoteGameConfig config;
    from_json(Engine::Json::parse(R"({"_balanceId": "b1", "_apiBaseUrl": "https://games.example.test",
                                      "intVariables": [{"name": "lives", "variable": "remoteGameConfigTestLives"}]})"),
              config);
    EXPECT_EQ(config.ApiBaseUrl(), "https://games.example.test");
    ASSERT_EQ(config.intVariables.size(), 1u);
    EXPECT_EQ(config.intVariables[0].Variable(), &lives);
    EXPECT_EQ(lives.Value(), 4);
}

}  // namespace
