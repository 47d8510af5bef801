#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "kit/AdNetworksManager/AdUnits/AdStatus.h"
#include "platform/AdMediation/MediationTypes.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit::AdNetworks {

// One step of the waterfall: loads and shows the ads of one ad unit id and hands on to the loader
// of the next id. A load spreads to the next loader when it is still not loaded after
// TimeWaitLoadNext seconds of game time or when it fails; a load still running after 15 s is asked
// of the SDK once more. A loader that failed RetriesLimit times in a row is skipped until a load,
// display or hide event of its id, or a re-enable, resets its count. Connection failures are not
// counted: the loader waits for a network and loads again. A show goes to the first loader, in
// list order, with an ad ready; the last loader reports load and show failures to its owner
// through onLoadFail and onShowFail. Main thread only; SDK callbacks are matched by ad unit id.
class AdLoader {
public:
    // Seconds of game time after a load's start before it is issued once more.
    static constexpr float LoadingTimeoutCallAgain = 15.0f;
    // Seconds (UTC) after which a load counts as stuck.
    static constexpr double LoadingTimeoutDisable = 85.0;

    // Made by the first loader, kept for the process; read live.
    static inline std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<float>> TimeWaitLoadNext;
    static inline std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> RetriesLimit;

    // next is not owned and outlives this loader (the rotator owns both).
    AdLoader(std::string identifier, AdUnitType aType, AdLoader* next, std::function<void()> onLoadFail,
             std::function<void()> onShowFail);
    ~AdLoader();
    AdLoader(const AdLoader&) = delete;
    AdLoader& operator=(const AdLoader&) = delete;

    const std::string& Identifier() const { return identifier_; }
    AdUnitType Type() const { return adType; }
    bool IsLoading() const { return isLoading_; }
    bool IsDisabled() const;
    bool IsLoaded() const;
    // Seconds (UTC) since the current load's start; 0 when none runs.
    double LoadingTime() const;
    bool IsStuck() const { return LoadingTime() >= LoadingTimeoutDisable; }
    int CountersFail() const { return counterFails; }
    void CountersFail(int value) { counterFails = value; }
    bool IsWaitingInternet() const { return _isWaitingInternet; }
    const std::string& LastUsedPlacements() const { return _lastUsedPlacements; }

    void ReEnable();
    void Load();
    void Show(const std::string& placements);
    void Dispose();

private:
    void _SetLoadNext();
    void _CheckLoadNext();
    void _CheckLoadTriggerAgain(std::int64_t calledWithTimestamp);
    void _LoadUnit();
    void WaitInternetConnection();
    void OnConnectionRestored();

    void OnLoaded(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnLoadFailed(const std::string& adUnitId, const Platform::AdMediation::ErrorInfo& error);
    void OnDisplayFailed(const std::string& adUnitId, const Platform::AdMediation::ErrorInfo& error,
                         const Platform::AdMediation::AdInfo& info);
    void OnDisplayed(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnHidden(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    bool IsMine(const std::string& adUnitId) const;
    void Subscribe();
    void Unsubscribe();
    void Log(const std::string& msg, bool isSensitive = false) const;

    AdUnitType adType;
    AdLoader* nextLoader;
    std::function<void()> onShowFail;
    std::function<void()> onLoadFail;
    int counterFails = 0;
    bool isWaitToTriggerNext = false;
    std::int64_t loadingTimestamp = 0;
    std::optional<Engine::DateTime> loadStartedTime;
    std::string _lastUsedPlacements;
    bool _isWaitingInternet = false;
    std::string identifier_;
    bool isLoading_ = false;
    bool subscribed_ = false;
    // Delayed checks and network waits hold a weak copy, so none reaches a loader that is gone.
    std::shared_ptr<AdLoader*> self_;
};

}  // namespace OvKit::AdNetworks
