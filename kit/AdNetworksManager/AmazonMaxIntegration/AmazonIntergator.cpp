/*
 * Builds the shared pre-bid loader from the configured slot ids, then starts the header-bidding
 * SDK with the application id, all within the constructor.
 */
#include "kit/AdNetworksManager/AmazonMaxIntegration/AmazonIntergator.h"

#include "kit/AdNetworksManager/AmazonMaxIntegration/AdsLoaderAmazon.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/AmazonIntergatorSettings.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"

namespace OvKit::AdNetworks {

AmazonIntergator::AmazonIntergator() {
    const AmazonIntergatorSettings& s = AmazonIntergatorSettings::i();
    AdsLoader = std::make_shared<AdsLoaderAmazon>(s.amazonBannerSlotId, s.amazonInterstitialSlotId, s.amazonRewardedVideoSlotId);
    InitNativeAmazon();
}

// Runs once per constructed object, after AdsLoader is set; test mode and logging are switched off
// after Initialize.
void AmazonIntergator::InitNativeAmazon() {
    OvLogger::Log("AmazonInit: Initializing...");
    auto& sdk = Platform::HeaderBidding::HeaderBiddingSdk::Sdk();
    sdk.Initialize(AmazonIntergatorSettings::i().amazonAppId);
    sdk.SetTestMode(false);
    sdk.EnableLogging(false);
}

}  // namespace OvKit::AdNetworks
