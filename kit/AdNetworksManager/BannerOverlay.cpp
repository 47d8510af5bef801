#include "kit/AdNetworksManager/BannerOverlay.h"

#include "engine/device/Screen.h"

namespace OvKit::AdNetworks {

namespace {
// Density-independent height of the adaptive banner for a 320-unit width on a phone.
constexpr float kAdaptiveBannerHeightDp = 50.0f;
}  // namespace

float BannerOverlay::BannerHeight() { return kAdaptiveBannerHeightDp * Engine::Screen::Density(); }

}  // namespace OvKit::AdNetworks
