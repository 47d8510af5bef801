#pragma once

namespace OvKit::AdNetworks {

// Status of an ad unit.
enum class AdStatus { NOT_INITIALIZED = 0, NOT_LOADED = 1, LOADING = 2, LOADED = 3, SHOWING = 4 };

// Kind of an ad unit; also the key of revenue messages, loaders and show caps.
enum class AdUnitType { none = 0, banner = 1, interstitial = 2, rewarded_video = 3 };

const char* ToString(AdStatus status);
const char* ToString(AdUnitType type);

}  // namespace OvKit::AdNetworks
