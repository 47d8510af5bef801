/*
 * Turns ad statuses and ad unit kinds into fixed text for the log lines of the units; the returned
 * pointers are string literals, so callers neither free nor copy them.
 */
#include "kit/AdNetworksManager/AdUnits/AdStatus.h"

namespace OvKit::AdNetworks {

const char* ToString(AdStatus status) {
    switch (status) {
        case AdStatus::NOT_INITIALIZED: return "NOT_INITIALIZED";
        case AdStatus::NOT_LOADED: return "NOT_LOADED";
        case AdStatus::LOADING: return "LOADING";
        case AdStatus::LOADED: return "LOADED";
        case AdStatus::SHOWING: return "SHOWING";
    }
    // Reached only by a value cast from outside the enumerators, such as 9.
    return "UNKNOWN";
}

const char* ToString(AdUnitType type) {
    switch (type) {
        case AdUnitType::none: return "none";
        case AdUnitType::banner: return "banner";
        case AdUnitType::interstitial: return "interstitial";
        case AdUnitType::rewarded_video: return "rewarded_video";
    }
    return "none";
}

}  // namespace OvKit::AdNetworks
