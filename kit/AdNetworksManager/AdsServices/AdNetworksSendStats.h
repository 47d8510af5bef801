#pragma once

#include <map>
#include <optional>
#include <string>

#include "kit/AdNetworksManager/AdUnits/AdStatus.h"
#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

// The ad-revenue reporter: every revenue callback of the mediation SDK (interstitials, rewarded
// ads, banners, medium rectangles) becomes the app-services analytics event "ad_impression",
// when the ad settings' isSendImpressionEvent is on. A one-shot text per ad kind may be handed
// over beforehand; the next event of that kind carries it as "CalledFrom". Main thread only.
class AdNetworksSendStats {
public:
    static constexpr const char* EVENT_NAME = "ad_impression";

    AdNetworksSendStats();
    // Unsubscribes (the SDK's callbacks outlive the reporter).
    ~AdNetworksSendStats();
    AdNetworksSendStats(const AdNetworksSendStats&) = delete;
    AdNetworksSendStats& operator=(const AdNetworksSendStats&) = delete;

    void Dispose();
    void SetMessageImpression(AdUnitType type, const std::string& message);
    // The text kept for the kind, which is then replaced by ""; nothing when none was kept.
    std::optional<std::string> PickMessage(AdUnitType type);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& adInfo);

    // rewarded_video for a format containing "REWARDED", else interstitial for "INTER", else
    // banner for "BANNER", else none.
    static AdUnitType TypeOfFormat(const std::string& adFormat);

private:
    static void Log(const std::string& message);

    std::map<AdUnitType, std::string> _lastShowedAdUnits;
    bool subscribed_ = false;
};

}  // namespace OvKit::AdNetworks
