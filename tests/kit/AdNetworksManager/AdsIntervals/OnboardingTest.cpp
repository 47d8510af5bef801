/*
 * Checks how the ad configuration of a user becomes an analytics property, and how long the first
 * launch stays free of ads. Onboarding polls its dependencies until the ids, the remote config and
 * a status answer are there, then works out the value from the variant and the stored last one,
 * sends and stores it, and fetches the remote config again. The fixture plays these dependencies
 * with plain fields, and reads the property back from the log the analytics SDK writes. Waits run
 * on the MonoBehaviourEvents host, which outlives the Onboarding objects.
 */
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsIntervals/Onboarding.h"
#include "kit/KindralApi/StatusResponse.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AppServices/Analytics.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::Onboarding;
using OvKit::PlayerPrefsManager;

Testing::EngineHarness::Options InFolder(const Testing::TempDir& dir) {
    Testing::EngineHarness::Options o;
    // Gives the engine the test's own temporary folder, so that files written by one test are not
    // read by another.
    o.dataDir = dir.Path();
    return o;
}

class OnboardingTest : public ::testing::Test {
protected:
    OnboardingTest() {
        engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
        engine.Runtime().Scenes().LoadScene("Empty");
        Onboarding::Dependencies d;
        d.servicesExist = [] { return true; };
        d.isGettersDone = [this] { return gettersDone; };
        d.isRemoteConfigUpdated = [this] { return remoteUpdated; };
        // A null pointer means that no answer has come yet. Otherwise it points into the fixture's
        // optional, so it holds only until the status is replaced or reset.
        d.statusResponse = [this]() -> const KindralApi::StatusResponse* { return status ? &*status : nullptr; };
        d.userId = [this] { return userId; };
        d.appSetId = [this] { return appSetId; };
        d.adFreeTime = [this] { return adFreeTime; };
        d.fetchRemoteConfig = [this] { ++fetches; };
        Onboarding::Dependencies::Set(d);
    }
    // The installed lambdas point at this fixture, so they are replaced by an empty set before its
    // members go.
    ~OnboardingTest() override { Onboarding::Dependencies::Set({}); }

    OvKit::MonoBehaviourEvents* Host() { return OvKit::MonoBehaviourEvents::instance(); }
    void Answer(const std::string& adVariant) {
        // Starts from a fresh response, so nothing of an earlier answer is left beside the new
        // variant.
        status.emplace();
        status->configuration.emplace();
        status->configuration->adVariant = adVariant;
    }
    // The values of "ad_configuration" the app-services SDK received, in order.
    std::vector<std::string> AdConfigurations() const {
        std::vector<std::string> values;
        std::ifstream in(Platform::AppServices::Analytics::LogFile());
        for (std::string line; std::getline(in, line);) {
            // Parsing with exceptions off turns a malformed line into a discarded value, which
            // is_object() then rejects, so such a line is skipped instead of ending the test.
            const auto j = Engine::Json::parse(line, nullptr, false);
            if (j.is_object() && j.value("kind", "") == "user_property" && j.value("name", "") == "ad_configuration")
                values.push_back(j.value("value", ""));
        }
        return values;
    }

    // Declared before the engine, whose initialiser uses it. Destruction runs the other way round,
    // so the folder is still there while the engine shuts down.
    Testing::TempDir data;
    Testing::EngineHarness engine{InFolder(data)};
    Testing::KitState kit;
    bool gettersDone = true;
    bool remoteUpdated = true;
    std::optional<KindralApi::StatusResponse> status;
    std::string userId = "user-1";
    std::string appSetId = "set-1";
    int adFreeTime = 0;
    int fetches = 0;
};

TEST_F(OnboardingTest, PropertyValueFollowsTheVariantAndTheStoredLastValue) {
    // A variant always wins. Without one, a last value such as ad_config_B gets the prefix
    // OnboardedWith, but one that already has it is kept as it is, so repeated launches do not
    // stack prefixes. A missing and an empty variant give the same result.
    struct Case {
        const char* last;
        std::optional<std::string> variant;
        const char* value;
    } cases[] = {
        {"", std::nullopt, "NotOnboarded"},
        {"", "", "NotOnboarded"},
        {"", "A", "ad_config_A"},
        {"ad_config_B", "", "OnboardedWithad_config_B"},
        {"ad_config_B", "C", "ad_config_C"},
        {"OnboardedWithad_config_B", std::nullopt, "OnboardedWithad_config_B"},
        {"custom", "", "custom"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Onboarding::AdConfigValue(c.last, c.variant), c.value) << c.last << " / " << c.variant.value_or("none");
}

TEST_F(OnboardingTest, WaitsForEveryDependencyThenSetsTheAdConfiguration) {
    gettersDone = false;
    remoteUpdated = false;
    Onboarding onboarding(Host());
    // The dependencies are released one at a time with a second between them, so a wait that
    // skipped one of them would set the property too early.
    onboarding.OnStart();
    engine.StepSeconds(1.0);
    gettersDone = true;
    engine.StepSeconds(1.0);
    remoteUpdated = true;
    engine.StepSeconds(1.0);
    EXPECT_TRUE(AdConfigurations().empty()) << "no status answer yet";
    Answer("B");
    engine.StepSeconds(0.2);
    EXPECT_EQ(AdConfigurations(), std::vector<std::string>{"ad_config_B"});
    EXPECT_EQ(PlayerPrefsManager::GetString("last_adconfig", ""), "ad_config_B");
    EXPECT_TRUE(PlayerPrefsManager::HasKey("lastcheck_dt"));
    EXPECT_EQ(fetches, 1) << "a fetch follows the property";
}

TEST_F(OnboardingTest, FailedStatusCallCarriesTheStoredValueOn) {
    PlayerPrefsManager::SetString("last_adconfig", "ad_config_B");
    // An empty response is still an answer: it ends the wait but brings no variant, so the stored
    // value decides.
    status = KindralApi::StatusResponse::Empty();
    Onboarding onboarding(Host());
    onboarding.OnStart();
    engine.StepSeconds(0.2);
    EXPECT_EQ(AdConfigurations(), std::vector<std::string>{"OnboardedWithad_config_B"});
}

TEST_F(OnboardingTest, WithoutBothIdentifiersTheVariantIsNotTakenAndNothingIsStamped) {
    // Only the user id is missing and the other identifier is still there, so one gap is enough to
    // ignore variant B. With nothing stored either, the value is NotOnboarded.
    userId = "";
    Answer("B");
    Onboarding onboarding(Host());
    onboarding.OnStart();
    engine.StepSeconds(0.2);
    EXPECT_EQ(AdConfigurations(), std::vector<std::string>{"NotOnboarded"});
    EXPECT_FALSE(PlayerPrefsManager::HasKey("lastcheck_dt"));
}

TEST_F(OnboardingTest, ResumeChecksAgainOnlyTenMinutesAfterTheLastCheck) {
    Answer("B");
    Onboarding onboarding(Host());
    onboarding.OnStart();
    engine.StepSeconds(0.2);
    ASSERT_EQ(AdConfigurations().size(), 1u);
    // Together with the 0.2 s steps this stays just under 600 s since the last check, so the
    // resume is refused. The 10 s added further down pass the limit.
    engine.WallClock().Advance(590.0);
    onboarding.OnPause(false);
    engine.StepSeconds(0.2);
    EXPECT_EQ(AdConfigurations().size(), 1u);
    engine.WallClock().Advance(10.0);
    // The ten minutes are over by now, so the only reason not to check is that this is a pause.
    onboarding.OnPause(true);
    engine.StepSeconds(0.2);
    EXPECT_EQ(AdConfigurations().size(), 1u) << "a pause does not check";
    Answer("C");
    onboarding.OnPause(false);
    engine.StepSeconds(0.2);
    EXPECT_EQ(AdConfigurations(), (std::vector<std::string>{"ad_config_B", "ad_config_C"}));
}

TEST_F(OnboardingTest, FirstLaunchIsAdFreeForTheRemoteTimeOfRealTime) {
    adFreeTime = 120;
    {
        Onboarding first(Host());
        EXPECT_EQ(first.Launches(), 1);
        EXPECT_FALSE(first.CanPlayAd());
        // 119 s are inside the 120 s allowance; another 1.5 s make 120.5 s and end it.
        engine.StepSeconds(119.0);
        EXPECT_FALSE(first.CanPlayAd());
        engine.StepSeconds(1.5);
        EXPECT_TRUE(first.CanPlayAd());
    }
    // The ad-free time is still set to 120 here, so it is the launch count of 2 that allows ads at
    // once.
    Onboarding second(Host());
    EXPECT_EQ(second.Launches(), 2);
    EXPECT_TRUE(second.CanPlayAd()) << "only the first launch is ad-free";
}

TEST_F(OnboardingTest, DroppedWhileWaitingStopsItsWait) {
    // With no answer the wait cannot finish, so the object is certain to be dropped while waiting.
    status.reset();
    {
        Onboarding onboarding(Host());
        onboarding.OnStart();
        engine.StepSeconds(0.3);
    }
    // The answer comes after the drop, and the host is still running. A wait left behind on it
    // would now set the property.
    Answer("B");
    engine.StepSeconds(0.3);
    EXPECT_TRUE(AdConfigurations().empty());
}

}  // namespace
