/*
 * Runs a header-bidding request ahead of mediation loads and hands its outcome to the mediation
 * SDK as a local extra parameter. CreateBanner pre-bids on each call; LoadInterstitial and
 * LoadRewardedAd do so only while their first-load flag is set, then go straight to mediation. In
 * PreBid the bid, the error and the time-out compete for one answer through a shared
 * PendingPreBid, so the ad is still requested when no bid comes. Once alive_ has expired, late
 * results are dropped.
 */
#include "kit/AdNetworksManager/AmazonMaxIntegration/AdsLoaderAmazon.h"

#include <any>

#include "engine/routines/Routine.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"

namespace OvKit::AdNetworks {

using Platform::AdMediation::MediationSdk;
using Platform::HeaderBidding::BidError;
using Platform::HeaderBidding::BidErrorCode;
using Platform::HeaderBidding::BidKind;
using Platform::HeaderBidding::BidRequest;
using Platform::HeaderBidding::BidResponse;

namespace {

// The one answer of one pre-bid: whichever of bid, error and time-out comes first.
struct PendingPreBid {
    bool answered = false;
    std::function<void(const BidResponse*, const BidError*)> answer;
    void Settle(const BidResponse* response, const BidError* error) {
        if (answered) return;
        // The flag is set and the callback moved out before it runs, so a Settle made from within
        // the answer returns at once.
        answered = true;
        auto run = std::move(answer);
        if (run) run(response, error);
    }
};

// The parameters are taken by value so that the coroutine holds its own copies across the wait;
// references could dangle.
Engine::Routine TimeOut(std::shared_ptr<PendingPreBid> pending, std::weak_ptr<bool> alive, double seconds) {
    // Unscaled time, so a game halted through its time scale still reaches the time-out.
    co_await Engine::WaitForSeconds{seconds, Engine::Clock::Unscaled};
    if (alive.expired() || pending->answered) co_return;
    AdsLoaderAmazon::Log("LoaderAmazon pre-bid timed out");
    const BidError error{BidErrorCode::NetworkTimeout, "pre-bid timed out"};
    // The answer runs inside Settle, while error is still alive. An answer that needs the error
    // longer must copy it, as the ones below do through std::any.
    pending->Settle(nullptr, &error);
}

}  // namespace

AdsLoaderAmazon::AdsLoaderAmazon(std::string bannerSlotId, std::string interstitialSlotId, std::string rewardedVideoSlotId)
    : AmazonBannerSlotId(std::move(bannerSlotId)),
      AmazonInterstitialSlotId(std::move(interstitialSlotId)),
      AmazonRewardedVideoSlotId(std::move(rewardedVideoSlotId)) {}

AdsLoaderAmazon::~AdsLoaderAmazon() = default;

void AdsLoaderAmazon::PreBid(const BidRequest& request, Answer answer) {
    auto pending = std::make_shared<PendingPreBid>();
    pending->answer = std::move(answer);
    std::weak_ptr<bool> alive = alive_;
    Platform::HeaderBidding::HeaderBiddingSdk::Sdk().LoadAd(
        request,
        [pending, alive](const BidResponse& response) {
            if (!alive.expired()) pending->Settle(&response, nullptr);
        },
        [pending, alive](const BidError& error) {
            if (!alive.expired()) pending->Settle(nullptr, &error);
        });
    // If LoadAd has already answered within the call, no timer is started.
    if (!pending->answered) Coroutines::StartCoroutine(TimeOut(pending, alive, PREBID_TIMEOUT));
}

void AdsLoaderAmazon::CreateBanner(const std::string& identifier, Platform::AdMediation::BannerPosition position) {
    Log("LoaderAmazon Create banner");
    BidRequest request{BidKind::Banner, RemoteBannerWidth.Value(), RemoteBannerHeight.Value(), AmazonBannerSlotId, networkInfo};
    bannerAdRequest = request;
    Log("LoaderAmazon LoadAd");
    // Exactly one of the two pointers is set. The extra parameter goes in before CreateBanner so
    // that it is in place when the banner is created.
    PreBid(request, [identifier, position](const BidResponse* response, const BidError* error) {
        auto& sdk = MediationSdk::Sdk();
        if (response) sdk.SetBannerLocalExtraParameter(identifier, KEY_RESPONSE, std::any(*response));
        else sdk.SetBannerLocalExtraParameter(identifier, KEY_ERROR, std::any(*error));
        sdk.CreateBanner(identifier, position);
        sdk.SetBannerBackgroundColor(identifier, Engine::Color(0, 0, 0, 1));
        sdk.SetBannerWidth(identifier, MediationSdk::BANNER_WIDTH);
    });
}

void AdsLoaderAmazon::LoadInterstitial(const std::string& identifier) {
    // The flag belongs to the loader, not to an identifier: after one pre-bid, another identifier
    // loads without one too.
    if (!isFirstLoadInter) {
        MediationSdk::Sdk().LoadInterstitial(identifier);
        return;
    }
    // Cleared before the bid is answered, so a second call during the pre-bid goes straight to
    // mediation and a failed bid is not repeated.
    isFirstLoadInter = false;
    BidRequest request{BidKind::Video, RemoteInterWidth.Value(), RemoteInterHeight.Value(), AmazonInterstitialSlotId, networkInfo};
    interstitialVideoAdRequest = request;
    PreBid(request, [identifier](const BidResponse* response, const BidError* error) {
        auto& sdk = MediationSdk::Sdk();
        if (response) sdk.SetInterstitialLocalExtraParameter(identifier, KEY_RESPONSE, std::any(*response));
        else sdk.SetInterstitialLocalExtraParameter(identifier, KEY_ERROR, std::any(*error));
        sdk.LoadInterstitial(identifier);
    });
}

void AdsLoaderAmazon::LoadRewardedAd(const std::string& identifier) {
    if (!isFirstLoadRewarded) {
        MediationSdk::Sdk().LoadRewardedAd(identifier);
        return;
    }
    // A flag separate from the interstitial's, so an interstitial load does not use up the
    // rewarded pre-bid.
    isFirstLoadRewarded = false;
    BidRequest request{BidKind::Video, RemoteRewWidth.Value(), RemoteRewHeight.Value(), AmazonRewardedVideoSlotId, networkInfo};
    rewardedVideoAdRequest = request;
    PreBid(request, [identifier](const BidResponse* response, const BidError* error) {
        auto& sdk = MediationSdk::Sdk();
        if (response) sdk.SetRewardedAdLocalExtraParameter(identifier, KEY_RESPONSE, std::any(*response));
        else sdk.SetRewardedAdLocalExtraParameter(identifier, KEY_ERROR, std::any(*error));
        sdk.LoadRewardedAd(identifier);
    });
}

void AdsLoaderAmazon::Log(const std::string& msg) { OvLogger::Log(msg); }

}  // namespace OvKit::AdNetworks
