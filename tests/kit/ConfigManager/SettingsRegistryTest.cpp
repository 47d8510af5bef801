/*
 * Checks how settings objects are filled from a JSON resource: which values are taken over, which
 * keep the default in code, and what is logged. A test writes Configs.json into a temporary folder
 * and points the resources at it; the first i() call then reads it and keeps the object. Since
 * that object outlives later writes, a test that goes through several inputs resets both loaded
 * configurations before each one. An override file named by an environment variable is checked in
 * the same way.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "kit/ConfigManager/SingletonMonolessSettings.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Logger/OvLoggerSettings.h"
#include "kit/RateUsPopup/RateUsPopupControllerSettings.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::OvLoggerSettings;
using OvKit::SerializableSettings;
using OvKit::SingletonMonolessSettings;

// A settings type of the tests' own, with a whole number, a flag, a text and a fraction. The
// numbers the tests write differ from its defaults, so a check can tell a default from a value
// that was read.
struct Probe : SerializableSettings<Probe> {
    // The member of configScriptable that holds this type's values.
    static constexpr const char* FieldName = "probeSettings";
    int count = 7;
    bool flag = true;
    std::string text = "default";
    float ratio = 0.5f;
    ENGINE_JSON_RECORD(Probe, count, flag, text, ratio)
};

// Sets an environment variable for its lifetime.
class ScopedEnvironment {
public:
    // setenv copies the value, so a temporary string will do, and the last argument, 1, replaces a
    // value already set. Only the pointer to the name is kept, so the name must outlive this
    // object, as a literal does.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) { ::setenv(name, value.c_str(), 1); }
    ~ScopedEnvironment() { ::unsetenv(name_); }
    // A copy would remove the variable when it goes, while the first object still counts on it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
};

class SettingsRegistryTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is written
    // out before the root is set. A second call replaces the file but does not refresh settings
    // that were already read.
    void Write(const std::string& text) {
        std::ofstream(dir.Path() / "Configs.json") << text;
        Engine::Resources::SetRoot(dir.Path());
    }
    Testing::KitState kit;
    Testing::TempDir dir;
};

TEST_F(SettingsRegistryTest, AbsentMembersKeepCodeDefaultsAndPresentOnesWin) {
    // Of Probe's members only count takes its value from this text: a string does not fit flag,
    // text is not mentioned, and the unknown member is passed over. ovLoggerSettings is present
    // without members and singletonMonolessSettings is absent, and both give the defaults.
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
    // This call does the reading, so the second Write comes too late: count stays 1 and the
    // address stays the same.
    Probe& first = Probe::i();
    Write(R"({"configScriptable":{"probeSettings":{"count":2}}})");
    EXPECT_EQ(&Probe::i(), &first);
    EXPECT_EQ(Probe::i().count, 1);
}

TEST_F(SettingsRegistryTest, MissingOrBrokenResourceGivesCodeDefaultsWithOneError) {
    // One round writes text that does not parse, the other points the root at a folder that was
    // not created. Without the resets the second round would get the object kept from the first
    // and log nothing.
    for (const char* text : {"", "{not json"}) {
        OvKit::ConfigScriptableContainer::ResetLoadedConfig();
        OvKit::ConfigScriptable::ResetLoadedConfig();
        if (*text) Write(text);
        else Engine::Resources::SetRoot(dir.Path() / "nothing-here");
        // The capture must start before i(), because the error is logged during that first read.
        Testing::LogCapture log;
        EXPECT_EQ(Probe::i().count, 7);
        EXPECT_EQ(log.Count("code defaults"), 1) << text;
    }
}

// A number the field cannot hold is logged and the field keeps its code default; numbers it can
// hold are read, whole floats into ints included.
TEST_F(SettingsRegistryTest, NumbersAFieldCannotHoldAreLoggedAndKeepTheDefault) {
    struct Case {
        const char* member;
        int count;
        float ratio;
        bool logged;
    };
    // An int ends at 2147483647, so 2147483648 is one too many, while -2147483648 is the lowest
    // int and is read. 12.0 is whole and becomes 12, but 2.5 would lose its fraction and is
    // refused. A float reaches about 3.4e38, so 1e38 fits and -1e39 does not.
    const Case cases[] = {
        {R"("count": 1e20)", 7, 0.5f, true},
        {R"("count": -1e20)", 7, 0.5f, true},
        {R"("count": 2147483648)", 7, 0.5f, true},
        {R"("count": -2147483649)", 7, 0.5f, true},
        {R"("count": 18446744073709551615)", 7, 0.5f, true},
        {R"("count": 2.5)", 7, 0.5f, true},
        {R"("count": true)", 7, 0.5f, true},
        {R"("count": -2147483648)", std::numeric_limits<int>::min(), 0.5f, false},
        {R"("count": 12.0)", 12, 0.5f, false},
        {R"("ratio": 1e300)", 7, 0.5f, true},
        {R"("ratio": -1e39)", 7, 0.5f, true},
        {R"("ratio": 1e38)", 7, 1e38f, false},
        {R"("ratio": 3)", 7, 3.0f, false},
    };
    for (const Case& c : cases) {
        OvKit::ConfigScriptableContainer::ResetLoadedConfig();
        OvKit::ConfigScriptable::ResetLoadedConfig();
        Write(std::string(R"({"configScriptable":{"probeSettings":{)") + c.member + "}}}");
        Testing::LogCapture log;
        EXPECT_EQ(Probe::i().count, c.count) << c.member;
        EXPECT_EQ(Probe::i().ratio, c.ratio) << c.member;
        EXPECT_EQ(log.Contains("ignored"), c.logged) << c.member;
    }

    // The same for a kit module's own settings.
    OvKit::ConfigScriptableContainer::ResetLoadedConfig();
    OvKit::ConfigScriptable::ResetLoadedConfig();
    // 1e20 does not fit and leaves the default of 90, while its neighbour in the same object is
    // still read as 5.
    Write(R"({"configScriptable":{"rateUsPopupControllerSettings":)"
          R"({"secondsToNextShowing": 1e20, "showNativeAfterHours": 5}}})");
    EXPECT_EQ(OvKit::RateUsPopupControllerSettings::i().secondsToNextShowing, 90);
    EXPECT_EQ(OvKit::RateUsPopupControllerSettings::i().showNativeAfterHours, 5);
}

// The override file patches the resource; one that is too deep, too large or endless is logged
// and left out, and the resource's values serve.
TEST_F(SettingsRegistryTest, TheOverrideIsReadWithinBoundsOrNotAtAll) {
    // Two objects are open when the nesting starts and the last two braces close them, so the text
    // is well formed and only its depth can rule it out. The count of 5 stands in front of the
    // nested part, so a reader that kept what it had parsed before giving up would return 5
    // instead of 1.
    const std::string deep = [] {
        std::string text = R"({"configScriptable":{"probeSettings":{"count":5},"deep":)";
        for (int i = 0; i < 100000; ++i) text += R"({"a":)";
        text += "1";
        text += std::string(100000, '}');
        return text + "}}";
    }();
    // 2u << 20 is 2097152, so about two million spaces follow valid JSON and only the size can
    // rule it out.
    const std::string huge = R"({"configScriptable":{"probeSettings":{"count":5}}})" + std::string(2u << 20, ' ');
    struct Case {
        const char* what;
        std::string text;  // written to the override file, unless a path is given
        const char* path;
        // 5 when the override is applied, 1 when the resource's value serves.
        int count;
        // Null where the log is not checked.
        const char* logged;
    };
    const Case cases[] = {
        {"a small override", R"({"configScriptable":{"probeSettings":{"count":5}}})", nullptr, 5, nullptr},
        {"nested a hundred thousand levels", deep, nullptr, 1, "nested deeper"},
        {"larger than a settings text can be", huge, nullptr, 1, "larger than"},
        {"an endless file", "", "/dev/zero", 1, "larger than"},
        {"a missing file", "", "/nonexistent/override.json", 1, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OvKit::ConfigScriptableContainer::ResetLoadedConfig();
        OvKit::ConfigScriptable::ResetLoadedConfig();
        Write(R"({"configScriptable":{"probeSettings":{"count":1}}})");
        const std::filesystem::path file = dir.Path() / "override.json";
        if (!c.path) std::ofstream(file) << c.text;
        // Set before i(), as the override is looked up during that read, and kept until the end of
        // the round.
        const ScopedEnvironment env("RICOLITH_CONFIGS_OVERRIDE", c.path ? std::string(c.path) : file.string());
        Testing::LogCapture log;
        EXPECT_EQ(Probe::i().count, c.count);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        }
    }
}

TEST_F(SettingsRegistryTest, ShippedConfigsCarriesEveryKitSettingsMember) {
    auto text = Engine::Resources::LoadText("Configs");
    ASSERT_TRUE(text);
    auto json = Engine::Json::parse(*text);
    // Keys are matched letter for letter, so a spelling such as servicesInitilizerSettings has to
    // be the same here and in the resource.
    const char* fields[] = {"adsLoadingScreenSettings", "earlyIntersSettings", "adnetworksSettings",
                            "amazonIntergatorSettings", "servicesInitilizerSettings", "ovLoggerSettings",
                            "singletonMonolessSettings", "firebaseInitializerSettings", "userConsentSettings",
                            "liveRampSettings", "pushControllerSettings", "rateUsPopupControllerSettings",
                            "scoreSenderSettings", "usercentricsSettings"};
    for (const char* f : fields) EXPECT_TRUE(json["configScriptable"].contains(f)) << f;
}

TEST(OvLogger, WritesNothing) {
    Testing::LogCapture log;
    // The two calls pass different flags, and neither leaves a line.
    OvKit::OvLogger::Log("OvWebRequest: https://example.test/?id=secret", true, true);
    OvKit::OvLogger::LogError("error", false, true);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
