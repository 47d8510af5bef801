#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit {
// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;
}  // namespace OvKit

// The ads facade: the one entry point of the ad layer. Ads come up only when the ad-mediation
// SDK reports itself initialised and the facade has initialised its units; until then every show
// request is dropped (or queued, where said), every query answers false, and a rewarded request
// gets a native message and a failed callback.
class AdNetworksManager final : public OvKit::SingletonMonoless<AdNetworksManager> {
    friend struct OvKit::KitStateAccess;
    friend class OvKit::SingletonMonoless<AdNetworksManager>;

public:
    static constexpr const char* MSG_NO_INTERNET = "Please check your internet connection and try again";
    static constexpr const char* MESSAGE_ADS_NOT_READY = "Ads are not ready. Please wait and try again.";
    // Kit-preference bool of the no-ads switch (stored under "__" + this key).
    static constexpr const char* adsEnabledPlayerPrefString = "ALLINONE_ADS_ENABLED";
    // Seconds, on the UTC clock, within which a second rewarded request is ignored.
    static constexpr double REWARDED_CALL_GAP = 0.5;

    struct InterstitialRequest {
        std::string unitName;
        std::string placement;
        bool isForced = false;
        bool isSkipTimersCheck = false;
    };

    static bool Initialized();
    static bool GetIsInitialized() { return Initialized(); }
    bool IsInitialized() const { return Initialized(); }

    // At once when ads are initialised; otherwise kept, first in first out, and run on the first
    // frame at which they are. Never drops an action.
    static void ExecuteWhenInitialized(std::function<void()> action);
    // Actions kept for the moment ads are initialised.
    static std::size_t QueuedWhenInitializedCount() { return _queueOnInitializedMax ? _queueOnInitializedMax->QueuedCount() : 0; }

    void ShowBanner(const std::string& unitName, const std::string& placement, bool isForced);
    void HideBanner();

    void ShowInterstitial(const std::string& identifier, const std::string& placement);
    // The main pacing preset, placement "standardInter".
    void ShowInterstitialStandard();

    // identifier, isForced and onShowingError are accepted and not used.
    void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched, const std::string& identifier, bool isForced,
                           const std::string& placement, std::function<void()> onShowingError);
    bool RewardedVideoLoaded() const;

    // Each false until ads are initialised.
    bool IsBannerShowing() const;
    bool IsShowingInterstitial() const;
    bool IsInterstitialLoaded() const;

    // Switches ads off for good (kept across runs) and hides the banner.
    void DisableAds();

    // Every interstitial request the facade received, shown or not; read by diagnostics and tests.
    std::size_t InterstitialRequestCount() const { return interstitialRequests_; }
    const std::optional<InterstitialRequest>& LastInterstitialRequest() const { return lastInterstitial_; }

    static void Log(const std::string& msg);

    // FOR TESTS AND THE AUTOPLAY TOOL ONLY: a stand-in for the rewarded unit while ads are not
    // initialised. `loaded` answers RewardedVideoLoaded; `show` receives every request the facade
    // accepts (the 0.5 s gap still applies) with its placement and callback, in place of the
    // native message and the failed answer, and may answer at once, later or never. Reset with
    // nullopt; never set by the game.
    struct RewardedTestDouble {
        std::function<bool()> loaded;
        std::function<void(const std::string& placement, std::function<void(bool)> onRewardVideoWatched)> show;
    };
    static void SetRewardedTestDouble(std::optional<RewardedTestDouble> testDouble) {
        rewardedTestDouble_ = std::move(testDouble);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    AdNetworksManager() = default;

    void _ShowInterstitial(std::function<void()> onAdClosed, const std::string& unitName, bool isForced,
                           bool isSkipTimersCheck, const std::string& placement);
    static void ShowNativeMessage(const std::string& message);
    static OvKit::ConditionWaitActionQueue& QueueOnInitialized();

    std::optional<Engine::DateTime> _timeCallRewarded;
    std::size_t interstitialRequests_ = 0;
    std::optional<InterstitialRequest> lastInterstitial_;

    static inline bool _Initialized = false;
    static inline std::optional<RewardedTestDouble> rewardedTestDouble_;
    // Made on first need and kept for the process (never destroyed: its routine lives on the relay).
    static inline OvKit::ConditionWaitActionQueue* _queueOnInitializedMax = nullptr;
};
