/*
 * Builds two remote keys for an ad unit, one from its kind and one from its id, and reads the cap
 * through the first unless that one is marked as default. For a banner the first key is
 * "adShowCap_banner".
 */
#include "kit/AdNetworksManager/AdsServices/AdUnitShowCapMultiKey.h"

#include "engine/log/Log.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::AdNetworks {

namespace {
constexpr const char* kPrefix = "adShowCap_";

std::string TypeKeyOf(const std::string& identifier, AdUnitType adType) {
    switch (adType) {
        case AdUnitType::banner: return std::string(kPrefix) + "banner";
        case AdUnitType::interstitial: return std::string(kPrefix) + "inter";
        case AdUnitType::rewarded_video: return std::string(kPrefix) + "rewarded";
        default: break;
    }
    // Any other kind is logged as an error but still gets a usable key, "adShowCap_universal", so
    // construction goes on.
    Engine::Log::Error("WRONG AD SETTINGS FOR {}", identifier);
    return std::string(kPrefix) + "universal";
}
}  // namespace

AdUnitShowCapMultiKey::AdUnitShowCapMultiKey(const std::string& identifier, AdUnitType adType)
    : remoteShowCapById(kPrefix + identifier, CAP_DEFAULT), remoteShowCapByType(TypeKeyOf(identifier, adType), CAP_DEFAULT) {
    OvLogger::Log("Remote caps to check: " + remoteShowCapById.Key() + ", " + remoteShowCapByType.Key());
}

int AdUnitShowCapMultiKey::Value() {
    return remoteShowCapByType.IsDefault ? remoteShowCapById.Value() : remoteShowCapByType.Value();
}

}  // namespace OvKit::AdNetworks
