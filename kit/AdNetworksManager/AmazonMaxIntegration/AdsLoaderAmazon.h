#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/AdNetworksManager/AdUnits/IAdsLoader.h"
#include "platform/HeaderBidding/HeaderBiddingTypes.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit::AdNetworks {

// The loader with pre-bids: before the banner is created, and before the process's first
// interstitial and first rewarded load, it asks the header-bidding SDK for a bid and hands the
// answer ("amazon_ad_response") or the error ("amazon_ad_error") to the mediation SDK as a local
// extra of that unit, then creates or loads. A pre-bid that has not answered within
// PREBID_TIMEOUT seconds of unscaled time counts as failed with a time-out error, so no load
// waits on the header-bidding SDK for good; an answer after that is ignored. Main thread only.
class AdsLoaderAmazon final : public IAdsLoader {
public:
    static constexpr const char* KEY_RESPONSE = "amazon_ad_response";
    static constexpr const char* KEY_ERROR = "amazon_ad_error";
    static constexpr double PREBID_TIMEOUT = 3.0;

    AdsLoaderAmazon(std::string bannerSlotId, std::string interstitialSlotId, std::string rewardedVideoSlotId);
    ~AdsLoaderAmazon() override;

    void CreateBanner(const std::string& identifier, Platform::AdMediation::BannerPosition position) override;
    void LoadInterstitial(const std::string& identifier) override;
    void LoadRewardedAd(const std::string& identifier) override;

    static void Log(const std::string& msg);

    const std::string AmazonBannerSlotId;
    const std::string AmazonInterstitialSlotId;
    const std::string AmazonRewardedVideoSlotId;
    const Platform::HeaderBidding::NetworkInfo networkInfo{"MAX"};
    bool isFirstLoadInter = true;
    bool isFirstLoadRewarded = true;
    std::optional<Platform::HeaderBidding::BidRequest> bannerAdRequest;
    std::optional<Platform::HeaderBidding::BidRequest> interstitialVideoAdRequest;
    std::optional<Platform::HeaderBidding::BidRequest> rewardedVideoAdRequest;

    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> RemoteBannerWidth{"amazon_banner_width", 320};
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> RemoteBannerHeight{"amazon_banner_height", 50};
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> RemoteInterWidth{"amazon_inter_width", 320};
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> RemoteInterHeight{"amazon_inter_height", 480};
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> RemoteRewWidth{"amazon_rewarded_width", 320};
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> RemoteRewHeight{"amazon_rewarded_height", 480};

private:
    using Answer = std::function<void(const Platform::HeaderBidding::BidResponse*, const Platform::HeaderBidding::BidError*)>;
    // Sends the pre-bid; answer runs exactly once, with the bid or with an error (a time-out
    // included).
    void PreBid(const Platform::HeaderBidding::BidRequest& request, Answer answer);

    // Expires with the loader: answers that come later are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace OvKit::AdNetworks
