#pragma once

#include <string>

#include "kit/AdNetworksManager/AdUnits/AdUnit.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

// The banner of one ad unit id. Made before the mediation SDK starts; Initialize (once the SDK
// is initialised) creates the banner through the loader. Show records that the game wants the
// banner and shows it once loaded; every loaded banner (each refresh of the SDK) counts a show
// while it is wanted. Main thread only: callbacks and the relay's pause event arrive there.
class MaxAdsBannerUnit final : public AdUnit<SettingsBanner, IBannerAdUnit> {
public:
    MaxAdsBannerUnit(SettingsBanner& settingsToSet, AdUnitServices adServices);
    ~MaxAdsBannerUnit() override;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;
    void OnPause(bool isPause);
    bool IsWanted() const { return _isShow; }

    void OnBannerAdLoadedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const Platform::AdMediation::ErrorInfo& error);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnBannerAdExpandedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnBannerAdCollapsedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);

private:
    bool IsMine(const std::string& adUnitId) const;
    void Subscribe(bool add);

    bool _isShow = false;
    bool subscribed_ = false;
};

}  // namespace OvKit::AdNetworks
