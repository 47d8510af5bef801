/*
 * Follows the question of consent from the regime flags to the answers the rest of the program
 * reads. Ask sets the two regimes and starts the controller, which may initialise the scripted
 * platform, show its first layer, wait for TCF data and only then report consent as set. Time is
 * stepped by the engine harness, so delays, retries and time-outs are checked against exact
 * limits. The changes counter runs through the tests, because each real change must reach
 * subscribers once.
 */
#include "kit/ConsentPlatform/UserCentricsController.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "tests/kit/ConsentPlatform/ConsentFacadeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::UserConsentController;
using Platform::ConsentManagement::ConsentUserResponse;
using Platform::ConsentManagement::ReadyStatus;
using Platform::ConsentManagement::TCFData;
using Platform::ConsentManagement::UpdatedConsentEvent;
using Platform::ConsentManagement::UserInteraction;
using Answer = Platform::ConsentManagement::ScriptedConsentPlatform::InitAnswer;

class UserCentricsControllerTest : public Testing::ConsentFacadeFixture {
protected:
    void SetUp() override {
        // By default the platform wants to collect consent and carries a full set of granted
        // services. Tests of a decision made earlier switch shouldCollectConsent off before they
        // ask.
        platform->DefaultReady() = ReadyStatus{true, Consents()};
        Facade().OnConsentChanged().Add([this] { ++changes; });
    }
    bool WaitConsentSet(int frames = 60) {
        return engine.StepUntil(frames, [] { return UserConsentController::IsConsentSet(); }, "consent is set");
    }
    int changes = 0;
};

// With no law to satisfy, the whole path is skipped and consent is set before Ask returns, so no
// frame is stepped here.
TEST_F(UserCentricsControllerTest, NeitherRegimeGrantsEverythingWithoutThePlatform) {
    Ask(false, false);
    EXPECT_TRUE(UserConsentController::IsConsentSet()) << "set inside the question";
    EXPECT_TRUE(Controller().IsAcceptAll);
    EXPECT_EQ(platform->InitializeCount(), 0);
    EXPECT_EQ(platform->TcfRequestCount(), 0);
    EXPECT_EQ(changes, 1);
    for (bool answer : {UserConsentController::IsConsentAds(), UserConsentController::IsConsentKindral(),
                        UserConsentController::IsConsentFacebook(), UserConsentController::IsConsentAmazon(),
                        UserConsentController::IsConsentLiveramp(), UserConsentController::GetAteFlagValue(),
                        UserConsentController::GetConsentByName("anything")})
        EXPECT_TRUE(answer);
    // Accepting all does not reach analytics, which stays false even in this case.
    EXPECT_FALSE(UserConsentController::IsConsentAnalytics());
    EXPECT_EQ(Facade().GetConsentDataParamsDict(), (OvKit::UrlBuilder::QueryData{{"c_adv", "true"}}));
}

// The default ready status still asks for a dialog, yet none may appear under California alone.
// The consents that came with the status are stored, and a subscription brings later changes.
TEST_F(UserCentricsControllerTest, OnlyCaliforniaStoresThePlatformsConsentsWithoutADialogAndSubscribes) {
    Ask(false, true);
    ASSERT_TRUE(WaitConsentSet());
    EXPECT_EQ(platform->InitializeCount(), 1);
    EXPECT_EQ(platform->LastRulesetId(), "ricolith-android");
    EXPECT_TRUE(platform->LastOptions().consentMediation);
    EXPECT_EQ(platform->ShowFirstLayerCount(), 0) << "the dialog needs GDPR";
    EXPECT_EQ(platform->SubscriberCount(), 1u);
    EXPECT_EQ(platform->TcfRequestCount(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Controller().IsAcceptAll);
}

TEST_F(UserCentricsControllerTest, FirstLaunchResetsTheStoredConsentAndShowsTheDialogAFifthOfASecondLater) {
    Ask(true, false);
    ASSERT_TRUE(engine.StepUntil(10, [&] { return platform->ResetCount() == 1; }, "the reset"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("ucfirst"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ucfirst"), 1);
    // The clock starts when the reset is seen, not when the question was asked, since the delay
    // follows the reset.
    const double readyAt = Engine::Time::GameTime();
    EXPECT_EQ(platform->ShowFirstLayerCount(), 0);
    ASSERT_TRUE(engine.StepUntil(30, [&] { return platform->IsFirstLayerShown(); }, "the first layer"));
    // The small allowance absorbs rounding in the summed frame times. Together the two limits keep
    // the delay between 0.2 and 0.3 seconds.
    EXPECT_GE(Engine::Time::GameTime() - readyAt, 0.2 - 1e-6);
    EXPECT_LT(Engine::Time::GameTime() - readyAt, 0.3);
    EXPECT_EQ(platform->LastBannerSettings().firstLayerLayout, Platform::ConsentManagement::FirstLayerLayout::Sheet);

    engine.StepFrames(30);
    EXPECT_FALSE(UserConsentController::IsConsentSet()) << "not before the user answers";
    EXPECT_TRUE(Facade().GetConsentDataParamsDict().empty());
    EXPECT_EQ(changes, 0);
    // Vungle is the one service denied in this answer, and that alone turns the ads consent and
    // the "c_adv" parameter to false.
    platform->Dismiss({UserInteraction::Granular, Consents({"Vungle"})});
    ASSERT_TRUE(WaitConsentSet());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(UserConsentController::IsConsentAds()) << "one denied ad network takes the ads consent";
    EXPECT_EQ(Facade().GetConsentDataParamsDict(), (OvKit::UrlBuilder::QueryData{{"c_adv", "false"}}));
    EXPECT_EQ(platform->SubscriberCount(), 0u) << "after a dialog no subscription is made";
}

TEST_F(UserCentricsControllerTest, ALaterLaunchAskedAgainShowsTheDialogAtOnceWithoutAReset) {
    // The mark left by a first launch is what spares the reset and the delay after it.
    Engine::PlayerPrefs::SetInt("ucfirst", 1);
    Ask(true, false);
    ASSERT_TRUE(engine.StepUntil(5, [&] { return platform->IsFirstLayerShown(); }, "the first layer"));
    EXPECT_EQ(platform->ResetCount(), 0);
}

// This test sets no "ucfirst" mark, so a stored decision is enough to avoid both the reset and the
// dialog.
TEST_F(UserCentricsControllerTest, AStoredDecisionIsUsedWithoutADialog) {
    platform->DefaultReady().shouldCollectConsent = false;
    Ask(true, false);
    ASSERT_TRUE(WaitConsentSet());
    EXPECT_EQ(platform->ShowFirstLayerCount(), 0);
    EXPECT_EQ(platform->ResetCount(), 0);
    EXPECT_TRUE(UserConsentController::IsConsentAds());
}

// The wait for the reset is bounded. After one second the layer is still held back, and if no
// answer comes it is shown anyway with a line in the log, so a silent platform cannot block the
// question for good.
TEST_F(UserCentricsControllerTest, TheFirstLayerWaitsForTheResetsAnswer) {
    platform->HoldResets(true);
    Testing::LogCapture log;
    Ask(true, false);
    engine.StepSeconds(1.0);
    EXPECT_EQ(platform->ShowFirstLayerCount(), 0) << "an answer given now could be wiped by the reset";
    ASSERT_TRUE(engine.StepUntil(120, [&] { return platform->IsFirstLayerShown(); }, "the first layer"));
    EXPECT_TRUE(log.Contains("The consent reset has not answered"));
}

TEST_F(UserCentricsControllerTest, InitialisationErrorsAreRetriedEverySecondOfGameTime) {
    platform->DefaultReady().shouldCollectConsent = false;
    // Three failures are queued, after which the default ready status applies. That makes four
    // initialisations and three log lines.
    platform->ScriptInitialize({Answer::Error("offline"), Answer::Error("offline"), Answer::Error("offline")});
    Testing::LogCapture log;
    Ask(true, false);
    engine.StepFrames(2);
    EXPECT_EQ(platform->InitializeCount(), 1);
    // With game time stopped, five stepped seconds bring no retry. Once it runs again, 0.9 s is
    // still short of the one second wait, so the count stays at 1.
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(5.0);
    EXPECT_EQ(platform->InitializeCount(), 1) << "the retry waits in game time";
    Engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.9);
    EXPECT_EQ(platform->InitializeCount(), 1);
    ASSERT_TRUE(WaitConsentSet(200));
    EXPECT_EQ(platform->InitializeCount(), 4);
    EXPECT_EQ(log.Count("[USERCENTRICS] AutoInitialize is offline"), 3);
}

TEST_F(UserCentricsControllerTest, ThePrivacyButtonAsksAgainAndEachChangeReachesSubscribersOnce) {
    platform->DefaultReady().shouldCollectConsent = false;
    Ask(true, false);
    ASSERT_TRUE(WaitConsentSet());
    ASSERT_EQ(changes, 1);
    ASSERT_EQ(platform->SubscriberCount(), 1u);

    Facade().OnClickPrivacyButton();
    EXPECT_TRUE(platform->IsFirstLayerShown());
    const auto denied = Consents({"Admob"});
    platform->Dismiss({UserInteraction::Granular, denied});
    // The platform also tells its subscribers of the same change, in the same frame or later.
    platform->RaiseConsentUpdated({denied});
    engine.StepFrames(5);
    EXPECT_EQ(changes, 2);
    platform->RaiseConsentUpdated({denied});
    engine.StepFrames(5);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(UserConsentController::IsConsentAds());
    EXPECT_TRUE(UserConsentController::IsConsentSet()) << "stays set while the new TCF data comes";

    // Admob is granted again, which is a real difference. The ads answer was read as false just
    // before, so it must be worked out anew and not taken from the cache.
    platform->RaiseConsentUpdated({Consents()});
    engine.StepFrames(5);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(UserConsentController::IsConsentAds()) << "the cached answer was recomputed";

    Facade().OnClickCPPAButton();
    // The stored decision showed no layer at the start, so the two buttons account for both.
    EXPECT_EQ(platform->ShowFirstLayerCount(), 2) << "the do-not-sell button shows the same first layer";
}

TEST_F(UserCentricsControllerTest, TcfDataThatNeverComesSetsConsentAfterItsTimeOutWithoutIt) {
    platform->DefaultReady().shouldCollectConsent = false;
    platform->HoldTcfData(true);
    TCFData tcf;
    tcf.tcString = "CQ-test";
    tcf.vendors = {{97, "LiveRamp", true, true}};
    platform->SetTcfData(tcf);
    Testing::LogCapture log;
    Ask(true, false);
    // The time-out lies between the two checks: consent is still open after 4.5 s and set after
    // 5.5 s. The last second passes with game time stopped, so a paused game cannot hold consent
    // back.
    engine.StepSeconds(4.5);
    EXPECT_FALSE(UserConsentController::IsConsentSet());
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(1.0);
    EXPECT_TRUE(UserConsentController::IsConsentSet()) << "the time-out counts unscaled time";
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(log.Contains("No TCF data"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(UserConsentController::IsConsentLiveramp()) << "no TCF data: no LiveRamp consent";

    // The answer to the old request is still accepted after the time-out. It fills in the TCF
    // string and turns the LiveRamp answer from no to yes without a new question.
    platform->ReleaseTcfData();
    engine.StepFrames(2);
    EXPECT_EQ(changes, 2) << "the late data is one more change";
    EXPECT_EQ(OvKit::UserCentricsController::TCFString(), "CQ-test");
    EXPECT_TRUE(UserConsentController::IsConsentLiveramp());
}

TEST_F(UserCentricsControllerTest, QueuedActionsRunInOrderOnTheFirstFrameConsentIsSet) {
    std::vector<int> ran;
    UserConsentController::ExecuteOnReady([&] { ran.push_back(1); });
    UserConsentController::ExecuteOnReady([&] { ran.push_back(2); });
    // Knowing the regime is not enough to run the queue; consent has to be asked for first.
    Regime(false, false);
    engine.StepFrames(10);
    EXPECT_TRUE(ran.empty());
    Facade().AskConsent();
    // Consent is already set inside AskConsent, but the queue is emptied by a poll on the next
    // frame. An action added after that runs inside ExecuteOnReady itself.
    EXPECT_TRUE(ran.empty()) << "queued actions run at the next poll";
    engine.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    UserConsentController::ExecuteOnReady([&] { ran.push_back(3); });
    EXPECT_EQ(ran.back(), 3) << "at once once consent is set";
}

TEST_F(UserCentricsControllerTest, AskingBeforeTheRequirementsAreKnownStartsTheirCheckAgain) {
    OvKit::UserConsentSettings::i().isForceGdprSet = true;
    engine.StepFrames(2);
    // Sets one flag only, so the requirements are half known when consent is asked for. The
    // controller must not take this as "no regime applies" and accept everything; it starts the
    // check again and leaves the platform alone.
    OvKit::ConsentRequirements::IsGdpr = false;
    Facade().AskConsent();
    EXPECT_FALSE(OvKit::ConsentRequirements::IsGdpr.has_value()) << "a new check clears both flags";
    EXPECT_EQ(platform->InitializeCount(), 0);
    EXPECT_FALSE(Controller().IsAcceptAll);
}

TEST_F(UserCentricsControllerTest, TheDoNotSellFlagComesFromTheUsPrivacyData) {
    platform->DefaultReady().shouldCollectConsent = false;
    // The flag has to be readable at any stage: it is false before initialisation and false
    // without data, and it follows the platform's data as soon as that is set.
    EXPECT_FALSE(UserConsentController::IsCPPAOptedOut()) << "not initialised";
    Ask(false, true);
    ASSERT_TRUE(WaitConsentSet());
    EXPECT_FALSE(UserConsentController::IsCPPAOptedOut()) << "no US Privacy data";
    Platform::ConsentManagement::CCPAData usp;
    usp.optedOut = true;
    usp.uspString = "1YYN";
    platform->SetUspData(usp);
    EXPECT_TRUE(UserConsentController::IsCPPAOptedOut());
    EXPECT_FALSE(UserConsentController::IsConsentLiveramp()) << "the California law applies and the user opted out";
}

}  // namespace
