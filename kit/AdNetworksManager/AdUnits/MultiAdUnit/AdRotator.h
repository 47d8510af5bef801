#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MulticastEvent.h"
#include "kit/AdNetworksManager/AdUnits/AdStatus.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/AdLoader.h"
#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

// The waterfall of one ad kind: one AdLoader per ad unit id, in the order of the list. Loading
// starts at the first loader; a show goes to the first loader with an ad ready. Every
// HEALTH_CHECK_SECONDS of unscaled time (checkTime) it restarts loading when no loader is loaded
// or loading, re-enabling every loader first when all are skipped. Its three events carry no
// arguments and each holds an empty handler from the start. Main thread only.
class AdRotator {
public:
    static constexpr float checkTime = 5.0f;

    AdRotator(const std::vector<std::string>& identifiers, AdUnitType adType);
    ~AdRotator();
    AdRotator(const AdRotator&) = delete;
    AdRotator& operator=(const AdRotator&) = delete;

    void Load();
    void Show(const std::string& placements);
    bool IsLoaded() const;
    // Some loader's id contains adUnitId, ignoring case.
    bool IsThisAdUnit(const std::string& adUnitId) const;
    void Dispose();

    Engine::MulticastEvent<>& OnAdLoadedEvent() { return onAdLoaded_; }
    Engine::MulticastEvent<>& OnAdLoadFailedEvent() { return onAdLoadFailed_; }
    Engine::MulticastEvent<>& OnAdDisplayFailedEvent() { return onAdDisplayFailed_; }

    // In list order.
    const std::vector<std::unique_ptr<AdLoader>>& Loaders() const { return loaders; }
    AdUnitType Type() const { return adType; }

    // Each frame, from the kit relay.
    void OnUpdate();
    void CheckUnitsStatus();
    void CheckResetCounters();

private:
    void OnAdLoaded(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnAdHidden(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnLatestAdLoadFailedCallback();
    void OnLatestAdDisplayFailedCallback();
    void Unsubscribe();
    void Log(const std::string& msg, bool isSensitive = false) const;

    std::vector<std::unique_ptr<AdLoader>> loaders;
    AdUnitType adType;
    Engine::MulticastEvent<> onAdLoaded_;
    Engine::MulticastEvent<> onAdLoadFailed_;
    Engine::MulticastEvent<> onAdDisplayFailed_;
    // Unscaled seconds since the last health check.
    float timer = 0.0f;
    bool subscribed_ = false;
};

}  // namespace OvKit::AdNetworks
