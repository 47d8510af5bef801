/*
 * Passes each call straight to the mediation SDK and keeps no state of its own.
 */
#include "kit/AdNetworksManager/AmazonMaxIntegration/AdsLoaderNormal.h"

#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {

using Platform::AdMediation::MediationSdk;

void AdsLoaderNormal::CreateBanner(const std::string& identifier, Platform::AdMediation::BannerPosition position) {
    MediationSdk::Sdk().CreateBanner(identifier, position);
    // The width is set under the same identifier just after creation, so the banner has to be
    // created first.
    MediationSdk::Sdk().SetBannerWidth(identifier, MediationSdk::BANNER_WIDTH);
}

void AdsLoaderNormal::LoadInterstitial(const std::string& identifier) { MediationSdk::Sdk().LoadInterstitial(identifier); }

void AdsLoaderNormal::LoadRewardedAd(const std::string& identifier) { MediationSdk::Sdk().LoadRewardedAd(identifier); }

}  // namespace OvKit::AdNetworks
