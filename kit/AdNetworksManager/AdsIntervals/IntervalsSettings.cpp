/*
 * Tests a preset's current delay against the shared ad clock and sets the run-wide mark that ends
 * the first delay for every preset.
 */
#include "kit/AdNetworksManager/AdsIntervals/IntervalsSettings.h"

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"

namespace OvKit::AdNetworks {

bool IntervalsSettings::isAdsAllowed() { return AdsIntervals::IsAllowedToShow(intervals.DelayCurrent()); }

void IntervalsSettings::SetAdsShowed() {
    AdNetworksManager::Log("###### SET ADS SHOWED");
    _isShowedOnce = true;
}

}  // namespace OvKit::AdNetworks
