#pragma once

#include <memory>
#include <string>

#include "kit/AdNetworksManager/AdUnits/AdStatus.h"
#include "kit/AdNetworksManager/AdUnits/AdUnitServices.h"
#include "kit/AdNetworksManager/AdUnits/IAdUnit.h"
#include "kit/AdNetworksManager/AdsServices/AdUnitShowCapMultiKey.h"
#include "kit/AdNetworksManager/AdsServices/AdsCounter.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::AdNetworks {

class IBannerAdUnit : public IBanner, public IAdUnit {};
class IRewardedAdUnit : public IRewardedVideo, public IAdUnit {};

// What every unit shares: its settings (the ad settings' own object, read live), the loader,
// the show and click counters and the show cap, all keyed by the single id the settings held
// when the unit was made. TInterface is the interface set the unit is seen through.
template <class T, class TInterface>
class AdUnit : public TInterface {
public:
    static constexpr int CAP_DEFAULT = 999999;

    AdUnit(T& settingsToSet, AdUnitServices adServices, AdUnitType tp)
        : settings(&settingsToSet),
          counterShow(std::make_unique<AdsCounter>(LogSettings(settingsToSet, tp).IdentifierSingle(), "show")),
          counterClick(std::make_unique<AdsCounter>(settingsToSet.IdentifierSingle(), "click")),
          _unitType(tp),
          remoteShowCap(std::make_unique<AdUnitShowCapMultiKey>(settingsToSet.IdentifierSingle(), tp)),
          services(std::move(adServices)) {}

    std::string Identifier() const override { return settings->IdentifierSingle(); }
    AdStatus Status() const override { return status; }
    AdsCounter& CounterShow() override { return *counterShow; }
    AdsCounter& CounterClick() { return *counterClick; }
    T& Settings() { return *settings; }
    void Initialize() override { Log("Initialize"); }

    bool isIdentifierValid() const { return !Identifier().empty(); }
    // The short-time show count against the unit's remote cap.
    bool IsAllowedByDailyCap() { return counterShow->ValueCounterForRestrictions() < remoteShowCap->Value(); }
    void Log(const std::string& message) const {
        OvLogger::Log(std::string("AdUnit ") + ToString(_unitType) + " (" + ToString(status) + "): " + message);
    }

protected:
    T* settings;
    std::unique_ptr<AdsCounter> counterShow;
    std::unique_ptr<AdsCounter> counterClick;
    AdUnitType _unitType;
    std::unique_ptr<AdUnitShowCapMultiKey> remoteShowCap;
    AdUnitServices services;
    AdStatus status = AdStatus::NOT_INITIALIZED;

private:
    // The constructor's first step: reading Identifiers tidies the id list.
    static T& LogSettings(T& s, AdUnitType tp) {
        OvLogger::Log(std::string("AdUnit ") + ToString(tp) + " (NOT_INITIALIZED): Set settins " + ToString(tp) + " : " +
                      std::to_string(s.Identifiers().size()));
        return s;
    }
};

}  // namespace OvKit::AdNetworks
