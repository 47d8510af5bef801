/*
 * Passes the button's call to the ads manager, if one exists.
 */
#include "game/SmallComponents/NoAdsButton.h"

#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

void NoAdsButton::BuyNoAds() {
    if (auto* ads = AdNetworksManager::instance()) ads->DisableAds();
}

}  // namespace Ricolith
