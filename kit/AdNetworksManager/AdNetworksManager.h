#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "kit/AdNetworksManager/AdUnits/AdStatus.h"
#include "kit/AdNetworksManager/AdUnits/AdUnitServices.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "platform/AdMediation/MediationTypes.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {
// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;
namespace AdNetworks {
class AdNetworksSendStats;
class AmazonIntergator;
class IInterstitialAdUnit;
class MaxAdsBannerUnit;
class MaxAdsRewardedAdUnitNew;
class MobileFuseIntegrator;
class Onboarding;
class OnResumeAds;
struct AdNetworksSettings;
}  // namespace AdNetworks
}  // namespace OvKit

// The ads facade: the one entry point of the ad layer. Ads come up only when the start-up chain
// calls Initialize: it builds the three units, starts the mediation SDK and, once the SDK reports
// itself initialised, initialises the units. Until then every show request is dropped (or queued,
// where said), every query answers false, and a rewarded request gets a native message and a
// failed callback. Main thread only.
class AdNetworksManager final : public OvKit::SingletonMonoless<AdNetworksManager> {
    friend struct OvKit::KitStateAccess;
    friend class OvKit::SingletonMonoless<AdNetworksManager>;

public:
    static constexpr const char* MSG_NO_INTERNET = "Please check your internet connection and try again";
    static constexpr const char* MESSAGE_ADS_NOT_READY = "Ads are not ready. Please wait and try again.";
    static constexpr const char* KEY_PREFS_DYNAMIC_AD_UNITS_PREV = "dynamic_ads_prev";
    // Seconds, on the UTC clock, within which a second rewarded request is ignored.
    static constexpr double REWARDED_CALL_GAP = 0.5;

    struct InterstitialRequest {
        std::string unitName;
        std::string placement;
        bool isForced = false;
        bool isSkipTimersCheck = false;
    };

    ~AdNetworksManager() override;

    static bool Initialized();
    static bool GetIsInitialized() { return Initialized(); }
    bool IsInitialized() const { return Initialized(); }

    // At once when ads are initialised; otherwise kept, first in first out, and run on the first
    // frame at which they are. Never drops an action.
    static void ExecuteWhenInitialized(std::function<void()> action);
    // Actions kept for the moment ads are initialised.
    static std::size_t QueuedWhenInitializedCount() { return _queueOnInitializedMax ? _queueOnInitializedMax->QueuedCount() : 0; }

    // The units: null before Initialize.
    std::unique_ptr<OvKit::AdNetworks::MaxAdsBannerUnit> banner;
    std::unique_ptr<OvKit::AdNetworks::IInterstitialAdUnit> interstitial;
    std::unique_ptr<OvKit::AdNetworks::MaxAdsRewardedAdUnitNew> rewarded;
    std::unique_ptr<OvKit::AdNetworks::AdNetworksSendStats> statsRevenue;
    // Only when the ad settings enable onboarding.
    std::unique_ptr<OvKit::AdNetworks::Onboarding> onboarding;
    OvKit::AdNetworks::AdUnitServices AdServices;

    bool IsDynamicAdUnitsEnabledValue();
    // The kit preference "dynamic_ads_prev"; the setter flushes the store.
    static bool DynamicAdsPreviousState();
    static void SetDynamicAdsPreviousState(bool value);
    OvKit::AdNetworks::OnResumeAds& OnResumeAds();

    // The start-up chain's entry: builds the units and starts the SDK; a second call only logs.
    void Initialize(OvKit::AdNetworks::AdNetworksSettings* settings, bool GDPRConsent);
    // With the ad settings' own unit settings.
    void Initialize(bool GDPRConsent);

    void ShowBanner(const std::string& unitName, const std::string& placement, bool isForced);
    void HideBanner();

    void ShowInterstitial();
    void ShowInterstitial(const std::string& identifier);
    void ShowInterstitial(const std::string& identifier, const std::string& placement);
    void ShowInterstitial(std::function<void()> onAdClosed);
    void ShowInterstitial(std::function<void()> onAdClosed, const std::string& identifier);
    void ShowInterstitial(std::function<void()> onAdClosed, const std::string& identifier, const std::string& placement);
    // Texts written in place must not reach the isForced overloads below.
    void ShowInterstitial(const char* identifier, const char* placement) {
        ShowInterstitial(std::string(identifier), std::string(placement));
    }
    void ShowInterstitial(bool isForced, const std::string& identifier);
    void ShowInterstitial(bool isForced, std::function<void()> onAdClosed);
    void ShowInterstitialNoTimers(const std::string& identifier);
    void ShowInterstitialNoTimers(const std::string& identifier, std::function<void()> onClosed);
    void ShowInterstitialNoTimers(const std::string& identifier, const std::string& placement);
    void ShowInterstitialNoTimers(const std::string& identifier, const std::string& placement, std::function<void()> onAdClosed);
    void ShowInterstitialMidgame();
    // The main pacing preset, placement "standardInter".
    void ShowInterstitialStandard();

    // Answered once (true: the reward was earned and the ad closed). A request within 0.5 s of
    // the previous one is not shown: it is answered false at once when the previous one has had
    // its answer, and dropped without an answer while the previous one still waits for its own
    // (a double tap, served by that answer). identifier, isForced and onShowingError are
    // accepted and not used.
    void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched, const std::string& identifier, bool isForced,
                           const std::string& placement, std::function<void()> onShowingError);
    bool RewardedVideoLoaded() const;
    bool IsShowingRewarded() const;

    // Each false until ads are initialised.
    bool IsBannerShowing() const;
    bool IsShowingInterstitial() const;
    bool IsInterstitialLoaded() const;
    bool IsInterstitialReady(const std::string& unitName) const;
    bool IsInterstitialLoadedAndReady(const std::string& unitName) const;
    // Not within 0.5 s of a rewarded request, nor within 3 s of an interstitial or rewarded
    // display.
    bool IsCanShowAds() const;
    // Every ads-allowed condition, in the order added, up to the first false.
    static bool IsAdsAllowed();
    static bool AdsEnabled();
    static void SetAdsEnabled(bool value);

    // Conditions are told apart by identity (the same function on the same target).
    static void AddAdsAllowChecker(Engine::Delegate<bool()> condition);
    static void RemoveAdsAllowChecker(const Engine::Delegate<bool()>& condition);

    // Switches ads off for good (kept across runs) and hides the banner.
    void DisableAds();
    // The consent flags for the mediation SDK; called on every consent change, also before
    // Initialize.
    void SetMaxConsent(bool IsConsentAds, bool IsCPPAOptedOut);
    void SetATEFlag();
    void SetMessageImpression(OvKit::AdNetworks::AdUnitType adType, const std::string& message);

    // Every interstitial request the facade received, shown or not; read by diagnostics and tests.
    std::size_t InterstitialRequestCount() const { return interstitialRequests_; }
    const std::optional<InterstitialRequest>& LastInterstitialRequest() const { return lastInterstitial_; }
    // Initialize is waiting for the SDK.
    bool IsWaitingForInit() const { return isWaitInit; }

    static void Log(const std::string& msg);

protected:
    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

public:
    // FOR THE REWARDS ADD-ON'S TESTS ONLY: a stand-in for the rewarded unit. While set, `loaded`
    // answers RewardedVideoLoaded and `show` receives every request the facade accepts (the 0.5 s
    // gap still applies) with its placement and callback, to answer at once, later or never.
    // Never set by the game; other tests play the mediation SDK's side with its scripted double.
    struct RewardedTestDouble {
        std::function<bool()> loaded;
        std::function<void(const std::string& placement, std::function<void(bool)> onRewardVideoWatched)> show;
    };
    static void SetRewardedTestDouble(std::optional<RewardedTestDouble> testDouble) {
        rewardedTestDouble_ = std::move(testDouble);
    }

private:
    AdNetworksManager();

    void _ShowInterstitial(std::function<void()> onAdClosed, const std::string& unitName, bool isForced,
                           bool isSkipTimersCheck, const std::string& placement);
    void StartSdk(OvKit::AdNetworks::AdNetworksSettings& settings, std::size_t count);
    void RefetchWith(const std::string& dynamicAds);
    void _SetUserId();
    void OnMaxSdkInitialized(const Platform::AdMediation::SdkConfiguration& config);
    void InitializeUnits();
    static Engine::Routine WaitMaxInit(AdNetworksManager* self);
    void _CheckMediationDebuggerShow();
    static void ShowNativeMessage(const std::string& message);
    static OvKit::ConditionWaitActionQueue& QueueOnInitialized();

    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> IsDynamicAdUnitsEnabled;
    bool isWaitInit = false;
    std::unique_ptr<OvKit::AdNetworks::AmazonIntergator> amazonIntegrator;
    std::unique_ptr<OvKit::AdNetworks::MobileFuseIntegrator> mobileFuseIntegrator;
    std::unique_ptr<OvKit::AdNetworks::OnResumeAds> onResumeAds;
    std::optional<Platform::AdMediation::SdkConfiguration> _maxConf;
    bool isMediationDebuggerTest = false;
    Engine::DateTime _timeCallRewarded = Engine::DateTime::MinValue();
    // True while the last rewarded request the facade took waits for its answer.
    std::shared_ptr<bool> rewardedPending_;
    bool sdkCallbackSubscribed_ = false;
    std::size_t interstitialRequests_ = 0;
    std::optional<InterstitialRequest> lastInterstitial_;

    static inline bool _Initialized = false;
    static inline std::optional<RewardedTestDouble> rewardedTestDouble_;
    // Made on first need and kept for the process (never destroyed: its routine lives on the relay).
    static inline OvKit::ConditionWaitActionQueue* _queueOnInitializedMax = nullptr;
    // Absent until the first AddAdsAllowChecker or RemoveAdsAllowChecker.
    static inline std::optional<std::vector<Engine::Delegate<bool()>>> _isAdsAllowedConditions;
};
