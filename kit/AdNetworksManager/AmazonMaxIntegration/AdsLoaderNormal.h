#pragma once

#include "kit/AdNetworksManager/AdUnits/IAdsLoader.h"

namespace OvKit::AdNetworks {

// A loader without pre-bids: creates and loads at once. Nothing makes one in this build.
class AdsLoaderNormal final : public IAdsLoader {
public:
    void CreateBanner(const std::string& identifier, Platform::AdMediation::BannerPosition position) override;
    void LoadInterstitial(const std::string& identifier) override;
    void LoadRewardedAd(const std::string& identifier) override;
};

}  // namespace OvKit::AdNetworks
