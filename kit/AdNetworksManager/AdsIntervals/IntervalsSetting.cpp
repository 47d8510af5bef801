/*
 * Chooses the delay that applies to a preset now and hands it to the shared interval test; the two
 * remote intervals are built on first use and kept.
 */
#include "kit/AdNetworksManager/AdsIntervals/IntervalsSetting.h"

#include <fmt/format.h>

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsIntervals/IntervalsSettings.h"

namespace OvKit::AdNetworks {

void IntervalsSetting::InitCheck() {
    if (isInited) return;
    _intervalNormal.emplace(KEY_REMOTE_INTER_DELAY, isRemote, remoteKeyCustom, delayBetweenAds);
    _intervalFirst.emplace(KEY_REMOTE_INTER_DELAY_FIRST, isRemoteFirst, remoteKeyFirstCustom, delayFirst);
    isInited = true;
}

float IntervalsSetting::DelayCurrent() {
    InitCheck();
    if (!IntervalsSettings::isShowedOnce()) {
        const float first = _intervalFirst->Delay();
        // Zero counts as a delay of its own; only a negative value falls through. With -1 here and
        // 30 from the normal interval the answer is 30, with 0 here it is 0.
        if (first >= 0.0f) {
            AdNetworksManager::Log(fmt::format("delay0 {}", first));
            return first;
        }
        const float normal = _intervalNormal->Delay();
        AdNetworksManager::Log(fmt::format("delay1+ {}", normal));
        return normal;
    }
    return _intervalNormal->Delay();
}

bool IntervalsSetting::isShowedOnce() const { return IntervalsSettings::isShowedOnce(); }

bool IntervalsSetting::isAllowedToShow() { return AdsIntervals::IsAllowedToShow(DelayCurrent()); }

}  // namespace OvKit::AdNetworks
