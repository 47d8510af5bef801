/*
 * Puts the scripted mediation SDK and the recording header-bidding SDK in use for this object's
 * lifetime and plays the SDK's part in ad shows. Start must come first: it sets the test ids,
 * initialises the facade and steps the engine until the first rewarded load is requested. The show
 * helpers then fire callbacks at once, without stepping a frame.
 */
#include "tests/kit/support/ScriptedAds.h"

#include <gtest/gtest.h>

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"
#include "tests/support/EngineHarness.h"

namespace Testing {

ScriptedAds::ScriptedAds() {
    Platform::AdMediation::MediationSdk::Use(&sdk_);
    Platform::HeaderBidding::HeaderBiddingSdk::Use(&bidding_);
}

void ScriptedAds::UseTestIds() {
    auto& units = OvKit::AdNetworks::AdnetworksSettings::i().settings;
    units.banner.SetIdetifier(BANNER_ID);
    units.interstitial.SetIdetifier(INTER_ID);
    units.rewarded.SetIdetifier(REWARDED_ID);
}

// Replaces the pointers to sdk_ and bidding_ before those members are destroyed.
ScriptedAds::~ScriptedAds() {
    Platform::AdMediation::MediationSdk::Use(nullptr);
    Platform::HeaderBidding::HeaderBiddingSdk::Use(nullptr);
}

bool ScriptedAds::Start(EngineHarness& engine, bool consent) {
    AdNetworksManager* ads = AdNetworksManager::instance();
    EXPECT_NE(ads, nullptr) << "the ads facade service is not running";
    if (!ads) return false;
    UseTestIds();
    ads->Initialize(consent);
    sdk_.FireSdkInitialized();
    // The second wait runs only if the first succeeds. True means a rewarded load was requested,
    // not answered; call LoadRewarded to answer it.
    return engine.StepUntil(30, [] { return AdNetworksManager::Initialized(); }, "ads initialised") &&
           engine.StepUntil(30, [this] { return sdk_.CountOf("LoadRewardedAd") > 0; }, "the first rewarded load");
}

void ScriptedAds::EarnAndClose() {
    sdk_.FireDisplayed(Format::Rewarded, REWARDED_ID);
    sdk_.FireReward(REWARDED_ID);
    sdk_.FireHidden(Format::Rewarded, REWARDED_ID);
}

void ScriptedAds::CloseEarly() {
    sdk_.FireDisplayed(Format::Rewarded, REWARDED_ID);
    sdk_.FireHidden(Format::Rewarded, REWARDED_ID);
}

void ScriptedAds::FailDisplay() { sdk_.FireDisplayFailed(Format::Rewarded, REWARDED_ID); }

void ScriptedAds::WatchInterstitial() {
    sdk_.FireDisplayed(Format::Interstitial, INTER_ID);
    sdk_.FireHidden(Format::Interstitial, INTER_ID);
}

}  // namespace Testing
