#pragma once

namespace OvKit::AdNetworks {

// The banner backdrop's measure of the banner.
class BannerOverlay {
public:
    // Screen pixels: the height of an adaptive banner 320 density-independent units wide, times
    // the screen density; the same whether or not a banner is shown.
    static float BannerHeight();
};

}  // namespace OvKit::AdNetworks
