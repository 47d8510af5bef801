#pragma once

#include <functional>
#include <string>

#include "kit/AdNetworksManager/AdUnits/AdStatus.h"

namespace OvKit::AdNetworks {

class AdsCounter;

class IAdUnit {
public:
    virtual ~IAdUnit() = default;
    // The unit's show counter; lives as long as the unit.
    virtual AdsCounter& CounterShow() = 0;
    // The unit's single ad unit id, read each time.
    virtual std::string Identifier() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual AdStatus Status() const = 0;
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual void Show() = 0;
    // name picks the pacing preset; placement goes to the mediation SDK.
    virtual void Show(std::function<void()> callback, const std::string& name, const std::string& placement, bool isForced,
                      bool isNoTimerCheck) = 0;
    virtual bool IsLoaded() = 0;
    virtual bool IsReady(const std::string& name) = 0;
};

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    // The callback is answered once: true when the reward was earned and the ad closed.
    virtual void Show(std::function<void(bool)> onRewardVideoWatched, const std::string& placement) = 0;
    virtual bool IsLoaded() = 0;
};

class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The type of the facade's interstitial: the single-id unit or the waterfall.
class IInterstitialAdUnit : public IInterstitial, public IAdUnit {};

}  // namespace OvKit::AdNetworks
