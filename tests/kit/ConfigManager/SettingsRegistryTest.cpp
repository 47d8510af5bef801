#include <fstream>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "kit/ConfigManager/SingletonMonolessSettings.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Logger/OvLoggerSettings.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::OvLoggerSettings;
using OvKit::SerializableSettings;
using OvKit::SingletonMonolessSettings;

struct Probe : SerializableSettings<Probe> {
    static constexpr const char* FieldName = "probeSettings";
    int count = 7;
    bool flag = true;
    std::string text = "default";
    ENGINE_JSON_RECORD(Probe, count, flag, text)
};

class SettingsRegistryTest : public ::testing::Test {
protected:
    void Write(const std::string& text) {
        std::ofstream(dir.Path() / "Configs.json") << text;
        Engine::Resources::SetRoot(dir.Path());
    }
    Testing::TempDir dir;
};

TEST_F(SettingsRegistryTest, AbsentMembersKeepCodeDefaultsAndPresentOnesWin) {
    Write(R"({"configScriptable":{"ovLoggerSettings":{},"probeSettings":{"count":3,"unknown":1,"flag":"wrong kind"}}})");
    EXPECT_FALSE(OvLoggerSettings::i().isLog);
    EXPECT_FALSE(OvLoggerSettings::i().IsLogSensitiveData);
    EXPECT_EQ(Probe::i().count, 3);
    EXPECT_TRUE(Probe::i().flag) << "a member of the wrong kind is ignored";
    EXPECT_EQ(Probe::i().text, "default");
    EXPECT_TRUE(SingletonMonolessSettings::i().controllersDisabled.empty());
}

TEST_F(SettingsRegistryTest, ReadsTheResourceOnceAndReturnsTheSameObject) {
    Write(R"({"configScriptable":{"probeSettings":{"count":1}}})");
    Probe& first = Probe::i();
    Write(R"({"configScriptable":{"probeSettings":{"count":2}}})");
    EXPECT_EQ(&Probe::i(), &first);
    EXPECT_EQ(Probe::i().count, 1);
}

TEST_F(SettingsRegistryTest, MissingOrBrokenResourceGivesCodeDefaultsWithOneError) {
    for (const char* text : {"", "{not json"}) {
        OvKit::ConfigScriptableContainer::ResetLoadedConfig();
        OvKit::ConfigScriptable::ResetLoadedConfig();
        if (*text) Write(text);
        else Engine::Resources::SetRoot(dir.Path() / "nothing-here");
        Testing::LogCapture log;
        EXPECT_EQ(Probe::i().count, 7);
        EXPECT_EQ(log.Count("code defaults"), 1) << text;
    }
}

TEST_F(SettingsRegistryTest, ShippedConfigsCarriesEveryKitSettingsMember) {
    auto text = Engine::Resources::LoadText("Configs");
    ASSERT_TRUE(text);
    auto json = Engine::Json::parse(*text);
    const char* fields[] = {"adsLoadingScreenSettings", "earlyIntersSettings", "adnetworksSettings",
                            "amazonIntergatorSettings", "servicesInitilizerSettings", "ovLoggerSettings",
                            "singletonMonolessSettings", "firebaseInitializerSettings", "userConsentSettings",
                            "liveRampSettings", "pushControllerSettings", "rateUsPopupControllerSettings",
                            "scoreSenderSettings", "usercentricsSettings"};
    for (const char* f : fields) EXPECT_TRUE(json["configScriptable"].contains(f)) << f;
}

TEST(OvLogger, WritesNothing) {
    Testing::LogCapture log;
    OvKit::OvLogger::Log("OvWebRequest: https://example.test/?id=secret", true, true);
    OvKit::OvLogger::LogError("error", false, true);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
