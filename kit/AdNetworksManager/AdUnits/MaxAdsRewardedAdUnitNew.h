#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/AdNetworksManager/AdUnits/AdUnit.h"
#include "kit/AdNetworksManager/AdUnits/LoadRetry.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

// The rewarded video of one ad unit id. Every request is answered once: true when the reward
// event came before the ad was hidden, false in every other outcome (not loaded or capped,
// the SDK not ready at the show, a display failure, a hide without reward). It keeps one ad
// loaded and ignores the ads switch and the ads-allowed conditions. Main thread only.
class MaxAdsRewardedAdUnitNew final : public AdUnit<SettingRewarded, IRewardedAdUnit> {
public:
    MaxAdsRewardedAdUnitNew(SettingRewarded& settingsToSet, AdUnitServices adServices);
    ~MaxAdsRewardedAdUnitNew() override;

    AdsCounter& CounterRewards() { return *counterRewards; }

    void Initialize() override;
    void Load();
    void OnPause(bool isPause);
    bool IsLoaded() override;
    void Show(std::function<void(bool)> onRewardVideoWatched, const std::string& placement) override;
    void CallbackCall(bool isReward);
    void CallbackCall() { CallbackCall(_isReward); }
    void ShowWithSpinner(std::function<void(bool)> onRewardVideoWatched, bool isForced);
    void Dispose() override;
    // A request is waiting for its answer.
    bool IsAnswerPending() const { return static_cast<bool>(_callback); }

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const Platform::AdMediation::ErrorInfo& error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const Platform::AdMediation::ErrorInfo& error,
                                          const Platform::AdMediation::AdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const Platform::AdMediation::Reward& reward,
                                         const Platform::AdMediation::AdInfo& info);

private:
    bool IsMine(const std::string& adUnitId) const { return adUnitId.find(Identifier()) != std::string::npos; }
    void Subscribe(bool add);
    void _ShowAds(std::function<void(bool)> onRewardVideoWatched, const std::string& placement);

    std::function<void(bool)> _callback;
    std::unique_ptr<AdsCounter> counterRewards;
    bool _isReward = false;
    bool subscribed_ = false;
    LoadRetry loadRetry_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace OvKit::AdNetworks
