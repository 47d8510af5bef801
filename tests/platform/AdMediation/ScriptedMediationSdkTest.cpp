/*
 * Checks the scripted mediation SDK, which other tests drive by hand. One test fires ad callbacks
 * and follows them to listeners, along with readiness and the call log; the other makes settings
 * and banner calls and reads back what was recorded. Neither steps an engine, since callbacks are
 * delivered inside the Fire call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"

namespace {

using namespace Platform::AdMediation;
using Format = ScriptedMediationSdk::Format;

TEST(ScriptedMediationSdk, FiredCallbacksReachListenersInTheOrderFiredAndMoveReadiness) {
    ScriptedMediationSdk sdk;
    std::vector<std::string> seen;
    MediationCallbacks& c = MediationSdk::Callbacks();
    c.Rewarded.OnAdLoadedEvent.Add([&](const std::string& id, const AdInfo& info) { seen.push_back("loaded " + id + " " + info.adFormat); });
    c.Rewarded.OnAdHiddenEvent.Add([&](const std::string& id, const AdInfo& info) { seen.push_back("hidden " + id + " " + info.placement); });
    c.Rewarded.OnAdReceivedRewardEvent.Add([&](const std::string& id, const Reward& r, const AdInfo&) {
        seen.push_back("reward " + id + " " + r.label);
    });

    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    sdk.FireLoaded(Format::Rewarded, "r");
    EXPECT_TRUE(sdk.IsRewardedAdReady("r"));
    sdk.ShowRewardedAd("r", std::string("undo"), std::nullopt);
    sdk.FireDisplayed(Format::Rewarded, "r");
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    // Any order: a hide before the reward.
    sdk.FireHidden(Format::Rewarded, "r");
    sdk.FireReward("r");
    // The placement given to the show, "undo", comes back in the hidden callback's info.
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded r REWARDED", "hidden r undo", "reward r coins"}));
    // The log quotes a given placement and writes "none" for absent custom data.
    EXPECT_EQ(sdk.Calls().back(), "ShowRewardedAd r \"undo\" none");
    // The listeners hold references to the local seen, so they must go before it does.
    MediationSdk::Callbacks().Clear();
}

TEST(ScriptedMediationSdk, RecordsSettingsAndBannerState) {
    ScriptedMediationSdk sdk;
    sdk.SetHasUserConsent(true);
    sdk.SetDoNotSell(false);
    sdk.SetUserId("user-1");
    sdk.InitializeSdk(std::vector<std::string>{"b", "i"});
    sdk.CreateBanner("b", BannerPosition::TopCenter);
    sdk.SetBannerWidth("b", 320.0f);
    sdk.ShowBanner("b");
    EXPECT_EQ(sdk.HasUserConsent(), true);
    EXPECT_EQ(sdk.DoNotSell(), false);
    EXPECT_EQ(sdk.UserId(), "user-1");
    EXPECT_EQ(sdk.LastInitializeUnits(), (std::vector<std::string>{"b", "i"}));
    ASSERT_NE(sdk.Banner("b"), nullptr);
    EXPECT_EQ(sdk.Banner("b")->position, BannerPosition::TopCenter);
    EXPECT_TRUE(sdk.Banner("b")->shown);
    // No load was called for; setting up and showing the banner counts as one.
    EXPECT_EQ(sdk.LoadCount(Format::Banner, "b"), 1);
    EXPECT_FALSE(sdk.IsInitialized()) << "nothing happens by itself";
    // Index 2 is the third call, after the consent and do-not-sell settings.
    EXPECT_EQ(std::string(sdk.Calls().at(2)), "SetUserId") << "the id itself is not recorded in the call log";
}

}  // namespace
