#pragma once

#include <string>

#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"

namespace Testing {

class EngineHarness;

// The ad layer over the scripted mediation SDK and the recording header-bidding SDK, both in use
// for the object's lifetime. The ad settings get one test id per unit. Start brings the facade up
// as the start-up chain would (Initialize, the SDK initialised, the units initialised, pre-bids
// answered); the rest lets a test play the SDK's side of a rewarded or interstitial show.
class ScriptedAds {
public:
    static constexpr const char* BANNER_ID = "test-banner";
    static constexpr const char* INTER_ID = "test-inter";
    static constexpr const char* REWARDED_ID = "test-rewarded";
    using Format = Platform::AdMediation::ScriptedMediationSdk::Format;

    ScriptedAds();
    ~ScriptedAds();
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    Platform::AdMediation::ScriptedMediationSdk& Sdk() { return sdk_; }
    Platform::HeaderBidding::RecordingHeaderBiddingSdk& Bidding() { return bidding_; }

    // Gives each unit of the ad settings its test id (Start does it too).
    static void UseTestIds();
    // Needs the facade service; false (with a test failure) when ads did not come up.
    bool Start(EngineHarness& engine, bool consent = true);
    void LoadRewarded() { sdk_.FireLoaded(Format::Rewarded, REWARDED_ID); }
    void LoadInterstitial() { sdk_.FireLoaded(Format::Interstitial, INTER_ID); }
    void LoadBanner() { sdk_.FireLoaded(Format::Banner, BANNER_ID); }
    int RewardedShows() const { return static_cast<int>(sdk_.RewardedShows().size()); }
    int InterstitialShows() const { return static_cast<int>(sdk_.InterstitialShows().size()); }
    // The SDK's side of a rewarded show: displayed, the reward, hidden.
    void EarnAndClose();
    // Displayed and hidden without the reward.
    void CloseEarly();
    void FailDisplay();
    // Displayed and hidden, for an interstitial.
    void WatchInterstitial();

private:
    Platform::AdMediation::ScriptedMediationSdk sdk_;
    Platform::HeaderBidding::RecordingHeaderBiddingSdk bidding_;
};

}  // namespace Testing
