#pragma once

#include <string>

#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

// The one step between a unit and the mediation SDK's create and load calls.
class IAdsLoader {
public:
    virtual ~IAdsLoader() = default;
    virtual void CreateBanner(const std::string& identifier, Platform::AdMediation::BannerPosition pos) = 0;
    virtual void LoadInterstitial(const std::string& identifier) = 0;
    virtual void LoadRewardedAd(const std::string& identifier) = 0;
};

}  // namespace OvKit::AdNetworks
