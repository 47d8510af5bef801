/*
 * Runs the app component in small registered scenes and checks its start-up: a wait for consent, a
 * wait for the remote configuration, then the SDK inits and, from the first scene, the load of a
 * skin scene followed by the GameLoaded event. The fakes for consent and remote configuration hold
 * plain fields that a test sets before or between engine steps. Scene callbacks build the
 * component, wire it and keep a pointer to it for the checks.
 */
#include "sdk/App/MorvaneApp.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "platform/GameAnalytics/ScriptedGameAnalytics.h"
#include "sdk/Analytics/MorvaneEventTracker.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"
#include "sdk/RemoteConfig/RemoteGameConfig.h"
#include "tests/sdk/Analytics/AnalyticsTestSupport.h"
#include "tests/support/EngineHarness.h"

namespace {

using MorvaneSDK::Analytics::MorvaneEventTracker;
using MorvaneSDK::App::MorvaneApp;

// The remote-configuration service as cached values see it: updated or not, with fetched texts.
class FakeRemoteConfig final : public MorvaneSDK::RemoteConfig::IRemoteConfigSource {
public:
    // Installs a raw pointer to itself; the destructor takes it out again so that a destroyed
    // source is not read.
    FakeRemoteConfig() { MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(this); }
    ~FakeRemoteConfig() override { MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(nullptr); }

    bool IsRemoteConfigUpdated() const override { return updated; }
    Engine::DateTime RemoteConfigFetchTime() const override { return Engine::DateTime::FromTicks(1); }
    // A key counts as default until the test gives it a text, so skin_name starts out as default
    // and game_analytics_enabled does not.
    bool IsDefaultValue(const std::string& key) const override { return !texts.count(key); }
    // Only the exact text true reads as true; another stored text gives false, not the default d.
    bool GetBool(const std::string& key, bool d) const override { return texts.count(key) ? texts.at(key) == "true" : d; }
    int GetInt(const std::string&, int d) const override { return d; }
    float GetFloat(const std::string&, float d) const override { return d; }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return texts.count(key) ? texts.at(key) : d;
    }

    bool updated = false;
    std::map<std::string, std::string> texts{{"game_analytics_enabled", "true"}};
};

class MorvaneAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        MorvaneEventTracker::ResetInstance();
        auto& scenes = engine.Runtime().Scenes();
        // Registration order matters: Start comes first and so is the build's first scene, the one
        // from which the app loads a skin. Other holds the same app but comes last.
        scenes.Register("Start", [this](Engine::Scene& scene) { AddApp(scene); });
        scenes.Register("SkinDefault", [](Engine::Scene& scene) { scene.CreateObject("Field"); });
        scenes.Register("SkinNeon", [](Engine::Scene& scene) { scene.CreateObject("Field"); });
        scenes.Register("Other", [this](Engine::Scene& scene) { AddApp(scene); });
    }
    void TearDown() override { MorvaneEventTracker::ResetInstance(); }

    void AddApp(Engine::Scene& scene) {
        auto& app = scene.CreateObject("MorvaneApp").AddComponent<MorvaneApp>();
        app.remoteGameConfig = &config;
        app.skins = {{"default", "SkinDefault"}, {"neon", "SkinNeon"}};
        // The pointers stay in the list even when an object destroys itself, so apps[1] counts a
        // copy but must not be followed after its destruction.
        apps.push_back(&app);
    }
    void Start(const std::string& scene) { engine.Runtime().Scenes().LoadScene(scene); }
    bool Inited() { return MorvaneEventTracker::Instance().IsInitialized(); }
    bool GameLoadedSent() const { return !sdk.CallsStartingWith("design GameLoaded").empty(); }
    std::string ActiveScene() { return engine.Runtime().ActiveScene().Name(); }

    // Members are destroyed in reverse order, so the engine goes last, after the fakes have
    // uninstalled themselves.
    Testing::EngineHarness engine;
    Testing::FakeConsent consent;
    FakeRemoteConfig remote;
    Platform::GameAnalytics::ScriptedGameAnalytics sdk;
    MorvaneSDK::RemoteConfig::RemoteGameConfig config;
    std::vector<MorvaneApp*> apps;
};

TEST_F(MorvaneAppTest, WithConsentAndRemoteConfigurationReadyItStartsEverythingAtOnceAndLoadsTheRemoteSkin) {
    consent.set = true;
    remote.updated = true;
    remote.texts["skin_name"] = "neon";
    Start("Start");
    engine.Step();
    EXPECT_TRUE(config.IsInitialized());
    EXPECT_TRUE(Inited());
    EXPECT_EQ(apps[0]->LoadingSceneName(), "SkinNeon");
    EXPECT_FALSE(GameLoadedSent());
    engine.StepUntil(20, [&] { return GameLoadedSent(); }, "GameLoaded after the skin scene");
    EXPECT_EQ(ActiveScene(), "SkinNeon");
    EXPECT_EQ(MorvaneApp::instance(), apps[0]) << "kept across the load";
}

TEST_F(MorvaneAppTest, WithoutConsentOrRemoteConfigurationEachWaitRunsItsFullTimeInGameTime) {
    Start("Start");
    // 700 is only an upper limit on steps; the time check below shows that the two waits add up to
    // 10 seconds of game time.
    engine.StepUntil(700, [&] { return Inited(); }, "the inits after both waits");
    EXPECT_NEAR(Engine::Time::GameTime(), 10.0, 0.05);
    EXPECT_TRUE(config.IsInitialized());
    EXPECT_EQ(apps[0]->LoadingSceneName(), "SkinDefault") << "no remote value: the default skin";
}

TEST_F(MorvaneAppTest, ConsentArrivingEndsTheFirstWaitAndRemoteConfigurationTheSecond) {
    Start("Start");
    engine.StepSeconds(1.0);
    consent.set = true;
    engine.Step();
    engine.StepSeconds(2.0);
    // Consent ended the first wait, but two more seconds without remote configuration are not
    // enough to end the second.
    EXPECT_FALSE(Inited());
    remote.updated = true;
    engine.Step();
    EXPECT_TRUE(Inited());
    // 1.0 and 2.0 seconds plus the two single steps make a little over 3, far below the 10 of the
    // full waits.
    EXPECT_NEAR(Engine::Time::GameTime(), 3.05, 0.05);
}

TEST_F(MorvaneAppTest, ARemoteSkinThatNamesNoEntryLoadsTheFirstEntrysScene) {
    consent.set = true;
    remote.updated = true;
    remote.texts["skin_name"] = "summer";
    Start("Start");
    engine.Step();
    EXPECT_EQ(apps[0]->LoadingSceneName(), "SkinDefault");
}

TEST_F(MorvaneAppTest, OutsideTheBuildsFirstSceneItStartsTheSdkButLoadsNothing) {
    consent.set = true;
    remote.updated = true;
    Start("Other");
    engine.StepFrames(10);
    EXPECT_TRUE(Inited());
    EXPECT_TRUE(config.IsInitialized());
    EXPECT_EQ(ActiveScene(), "Other");
    EXPECT_TRUE(apps[0]->LoadingSceneName().empty());
    EXPECT_FALSE(GameLoadedSent());
}

TEST_F(MorvaneAppTest, ALaterCopyDestroysItsOwnObjectAndTheFirstStaysTheInstance) {
    consent.set = true;
    remote.updated = true;
    Start("Other");
    engine.Step();
    Start("Start");
    engine.StepFrames(3);
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(MorvaneApp::instance(), apps[0]);
    EXPECT_EQ(Engine::FindObjectsOfType<MorvaneApp>().size(), 1u);
    EXPECT_TRUE(apps[0]->LoadingSceneName().empty()) << "the copy in the first scene never ran";
}

}  // namespace
