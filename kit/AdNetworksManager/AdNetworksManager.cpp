/*
 * Brings up the mediation SDK with its banner, interstitial and rewarded units, and routes the
 * game's show requests and status queries to them. Start prepares the remote flag, the action
 * queue and onboarding; Initialize then builds the units, hands consent and user id to the SDK and
 * starts it. A coroutine waits for the SDK, initialises the units and raises the static
 * _Initialized flag. Most requests and queries pass through Initialized(), so they reach a unit
 * only after that point. The ready flag, the action queue and the ads-allowed conditions are
 * static and outlive the instance.
 */
#include "kit/AdNetworksManager/AdNetworksManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsBannerUnit.h"
#include "kit/AdNetworksManager/AdsServices/AdNetworksSendStats.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsInterstitialAdUnit.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/MaxAdsInterstitialMultiAdUnit.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsRewardedAdUnitNew.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsIntervals/OnResumeAds.h"
#include "kit/AdNetworksManager/AdsIntervals/Onboarding.h"
#include "kit/AdNetworksManager/AdsSettings/AdNetworksSettingsExt.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/AmazonIntergator.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/MobileFuseIntegrator.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/PubmaticIntegration.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "kit/UserIdController/UserIdController.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AppServices/Analytics.h"

using OvKit::AdNetworks::AdNetworksSettings;
using OvKit::AdNetworks::AdsUtils;
using OvKit::AdNetworks::AdStatus;
using Platform::AdMediation::MediationSdk;

// Constructor and destructor are defined here because the class holds unique_ptrs to types its
// header only forward-declares; destroying those members needs the complete types included above.
AdNetworksManager::AdNetworksManager() = default;

AdNetworksManager::~AdNetworksManager() {
    // The SDK's callback list holds a delegate bound to this object. Removal builds an equal
    // delegate, so it must name the same method and target as the Add in Initialize; left in
    // place, a late SDK event would call into a destroyed facade.
    if (sdkCallbackSubscribed_)
        MediationSdk::Callbacks().OnSdkInitializedEvent.Remove(
            Engine::Delegate<void(const Platform::AdMediation::SdkConfiguration&)>::Bind<&AdNetworksManager::OnMaxSdkInitialized>(this));
}

// Both halves are needed: the SDK reports itself ready before the units have been initialised, and
// _Initialized goes up only after InitializeUnits has finished with them.
bool AdNetworksManager::Initialized() { return _Initialized && MediationSdk::Sdk().IsInitialized(); }

// Creation on demand lets ExecuteWhenInitialized be called before Start has run. The queue is
// given a static function as its condition, so it depends on no facade instance.
OvKit::ConditionWaitActionQueue& AdNetworksManager::QueueOnInitialized() {
    if (!_queueOnInitializedMax)
        _queueOnInitializedMax = new OvKit::ConditionWaitActionQueue(&AdNetworksManager::GetIsInitialized);
    return *_queueOnInitializedMax;
}

void AdNetworksManager::ExecuteWhenInitialized(std::function<void()> action) {
    QueueOnInitialized().InvokeOnReady(std::move(action));
}

void AdNetworksManager::Start() {
    SingletonMonoless::Start();
    IsDynamicAdUnitsEnabled.emplace("ads_dynamic_ad_units_enabled", true);
    // The flag is static, so a value left by an earlier instance has to be cleared before this one
    // builds its own units.
    _Initialized = false;
    QueueOnInitialized();
    OvKit::AdNetworks::AdsIntervals::CheckInit();
    // Onboarding has to exist before Initialize runs, because the interstitial unit receives its
    // pointer there. With the setting off the pointer stays null and the unit is handed null.
    if (OvKit::AdNetworks::AdnetworksSettings::i().IsOnboardingEnabled) {
        onboarding = std::make_unique<OvKit::AdNetworks::Onboarding>(OvKit::MonoBehaviourEvents::instance());
        onboarding->OnStart();
    }
    // Called for its side effect: it creates the resume-ads object now instead of at the first
    // outside request.
    OnResumeAds();
}

void AdNetworksManager::OnApplicationPause(bool pause) {
    SingletonMonoless::OnApplicationPause(pause);
    // The session ends only when the application goes to the background, while onboarding is told
    // of both the pause and the return.
    if (pause) AdsUtils::OnSessionEnd();
    if (onboarding) onboarding->OnPause(pause);
}

void AdNetworksManager::OnDestroy() {
    // From here on the static and instance checks answer false, so later show calls no longer
    // reach the units.
    _Initialized = false;
    if (onboarding) onboarding->OnDestroy();
    SingletonMonoless::OnDestroy();
}

bool AdNetworksManager::IsDynamicAdUnitsEnabledValue() {
    // Covers calls made before Start. The key and second argument must stay the same as in Start,
    // or the answer would depend on which of the two ran first.
    if (!IsDynamicAdUnitsEnabled) IsDynamicAdUnitsEnabled.emplace("ads_dynamic_ad_units_enabled", true);
    return IsDynamicAdUnitsEnabled->Value();
}

bool AdNetworksManager::DynamicAdsPreviousState() {
    // A missing preference reads as false, so a first run counts as not having used dynamic units
    // and StartSdk does not refetch the remote values to leave that mode.
    return OvKit::PlayerPrefsManager::GetBool(KEY_PREFS_DYNAMIC_AD_UNITS_PREV, false);
}

void AdNetworksManager::SetDynamicAdsPreviousState(bool value) {
    OvKit::PlayerPrefsManager::SetBool(KEY_PREFS_DYNAMIC_AD_UNITS_PREV, value);
    OvKit::PlayerPrefsManager::Save();
}

OvKit::AdNetworks::OnResumeAds& AdNetworksManager::OnResumeAds() {
    if (!onResumeAds) onResumeAds = std::make_unique<OvKit::AdNetworks::OnResumeAds>();
    return *onResumeAds;
}

void AdNetworksManager::Initialize(bool GDPRConsent) {
    Initialize(&OvKit::AdNetworks::AdnetworksSettings::i().settings, GDPRConsent);
}

void AdNetworksManager::Initialize(AdNetworksSettings* settings, bool GDPRConsent) {
    Log("Initialize....");
    // Two separate guards follow. This one covers ads that are already up; isWaitInit covers the
    // time between the first call and InitializeUnits, when Initialized() is still false and a
    // second call would otherwise rebuild the units under the waiting coroutine.
    if (Initialized()) {
        Log("Inited already");
        return;
    }
    if (isWaitInit) {
        Log("wait init now");
        return;
    }
    if (!settings) {
        // The settings asset always carries unit settings, so this cannot call itself again.
        Log("no settings");
        Initialize(&OvKit::AdNetworks::AdnetworksSettings::i().settings, GDPRConsent);
        return;
    }
    isWaitInit = true;
    Log("Initialize Amazon");
    amazonIntegrator = std::make_unique<OvKit::AdNetworks::AmazonIntergator>();
    // The loader must be in AdServices before any unit is built, since each of the three
    // constructors receives AdServices.
    AdServices.loader = amazonIntegrator->AdsLoader;
    const std::size_t count = settings->interstitial.Identifiers().size();
    banner = std::make_unique<OvKit::AdNetworks::MaxAdsBannerUnit>(settings->banner, AdServices);
    // Several ids and the remote flag are both required. With three ids and the flag on, the multi
    // unit is built; with one id, or with the flag off, the single unit is. StartSdk tests the
    // same pair, so change the two together, otherwise the unit and the SDK start would follow
    // different modes.
    if (count > 1 && IsDynamicAdUnitsEnabledValue()) {
        Log(fmt::format("Interstitials with dynamic ads [with {} ids]", count));
        auto multi = std::make_unique<OvKit::AdNetworks::MaxAdsInterstitialMultiAdUnit>(settings->interstitial, AdServices);
        // The unit gets a borrowed pointer; the facade keeps ownership of onboarding.
        multi->WithOnboarding(onboarding.get());
        interstitial = std::move(multi);
    } else {
        Log("Interstitial with single id.");
        auto single = std::make_unique<OvKit::AdNetworks::MaxAdsInterstitialAdUnit>(settings->interstitial, AdServices);
        single->WithOnboarding(onboarding.get());
        interstitial = std::move(single);
    }
    rewarded = std::make_unique<OvKit::AdNetworks::MaxAdsRewardedAdUnitNew>(settings->rewarded, AdServices);
    statsRevenue = std::make_unique<OvKit::AdNetworks::AdNetworksSendStats>();
    AdsUtils::AudienceApplyLDU();
    // The mark keeps the delegate from being added twice and tells the destructor whether there is
    // one to remove. Subscribing comes before StartSdk so that an early initialised event is not
    // missed.
    if (!sdkCallbackSubscribed_) {
        sdkCallbackSubscribed_ = true;
        MediationSdk::Callbacks().OnSdkInitializedEvent.Add(
            Engine::Delegate<void(const Platform::AdMediation::SdkConfiguration&)>::Bind<&AdNetworksManager::OnMaxSdkInitialized>(this));
    }
    _SetUserId();
    MediationSdk::Sdk().SetVerboseLogging(false);
    mobileFuseIntegrator = std::make_unique<OvKit::AdNetworks::MobileFuseIntegrator>();
    mobileFuseIntegrator->OnPreMaxInitAction();
    OvKit::AdNetworks::PubmaticIntegration::Init();
    // Consent is set before StartSdk, so the SDK starts with it already in place. It replaces a
    // consent value given earlier through SetMaxConsent.
    MediationSdk::Sdk().SetHasUserConsent(GDPRConsent);
    StartSdk(*settings, count);
    // The units are initialised from this coroutine, not from the SDK's initialised event, which
    // only stores the configuration and runs SetATEFlag.
    StartCoroutine(WaitMaxInit(this));
}

// The property is set before the fetch, so remote values that depend on it can be chosen for the
// new state. The fetch runs as its own coroutine and the SDK start does not wait for it. With no
// remote config controller, only the property changes.
void AdNetworksManager::RefetchWith(const std::string& dynamicAds) {
    Platform::AppServices::Analytics::SetUserProperty("dynamic_ads", dynamicAds);
    if (auto* remote = OvKit::FirebaseRemoteConfigController::instance()) OvKit::Coroutines::StartCoroutine(remote->FetchDataAsyncRoutine());
}

// Starts the SDK in one of three ways and remembers the mode across runs. Flag on with several
// ids: selective start with the listed units, stored as true. Flag on with one id, or flag off:
// normal start, stored as false. The stored value makes leaving dynamic mode a one-time event: the
// first run after it sets the property to "false" and refetches, and later runs find false and
// skip both.
void AdNetworksManager::StartSdk(AdNetworksSettings& settings, std::size_t count) {
    auto& sdk = MediationSdk::Sdk();
    if (IsDynamicAdUnitsEnabledValue() && count > 1) {
        Log("Set 'dynamic_ads' to TRUE. Get remote values.");
        RefetchWith("true");
        Log("Init with multiple ad units...>");
        const std::string extras = fmt::format("{}", fmt::join(OvKit::AdNetworks::AdNetworksSettingsExt::GetExtraUnits(settings), ", "));
        Log("Set disable b2b for Extra ad units: " + extras);
        // Passed ahead of InitializeSdk so the setting is known when the SDK starts, whereas the
        // per-unit retry parameter below is set after the call.
        sdk.SetExtraParameter("disable_b2b_ad_unit_ids", extras);
        const std::vector<std::string> ids = OvKit::AdNetworks::AdNetworksSettingsExt::GetAdUnitsToInit(settings, true);
        Log(fmt::format("Initialize Max Sdk with selective units: {}", fmt::join(ids, ", ")));
        sdk.InitializeSdk(ids);
        Log(fmt::format("Disable auto retries for {} ad units", ids.size()));
        for (const auto& id : ids) sdk.SetInterstitialExtraParameter(id, "disable_auto_retries", "true");
        SetDynamicAdsPreviousState(true);
        return;
    }
    if (IsDynamicAdUnitsEnabledValue()) {
        if (DynamicAdsPreviousState()) {
            Log("Set 'dynamic_ads' to FALSE (previous state is true). Get remote values.");
            RefetchWith("false");
        } else {
            Log("Do nothing with 'dynamic_ads'. Previous state is already false and new value is false too.");
        }
        Log("Initialize Max SDK normally...");
        sdk.InitializeSdk(std::nullopt);
        SetDynamicAdsPreviousState(false);
        return;
    }
    // The flag is off here whatever the id count. The preference is written only when it was true,
    // which spares a store flush on each ordinary start.
    if (DynamicAdsPreviousState()) {
        Log("Set 'dynamic_ads' to FALSE (previous state is true). Get remote values. Now its completly disabled.");
        RefetchWith("false");
        SetDynamicAdsPreviousState(false);
    }
    Log("Initialize Max SDK normally...");
    sdk.InitializeSdk(std::nullopt);
}

void AdNetworksManager::_SetUserId() {
    const OvKit::UserIdController* ids = OvKit::UserIdController::instance();
    // A missing controller and an absent id both become an empty string, and the SDK's user id is
    // then left unset.
    const std::string userId = ids && ids->UserId() ? *ids->UserId() : std::string();
    if (userId.empty()) {
        Log("init without UserId");
        return;
    }
    MediationSdk::Sdk().SetUserId(userId);
    Log("UserId set for the mediation SDK");
}

Engine::Routine AdNetworksManager::WaitMaxInit(AdNetworksManager* self) {
    // Asks the SDK directly instead of Initialized(), which also needs _Initialized. That flag is
    // raised only by the call after this wait, so waiting on it would never end.
    std::function<bool()> sdkReady = [] { return MediationSdk::Sdk().IsInitialized(); };
    if (!sdkReady()) co_await Engine::WaitUntil{sdkReady};
    self->InitializeUnits();
}

void AdNetworksManager::InitializeUnits() {
    Log("MAX Sdk INITED");
    // The units come first and the flags last: while a unit is initialising, Initialized() is
    // still false and no show request can reach it.
    if (banner) banner->Initialize();
    if (interstitial) interstitial->Initialize();
    if (rewarded) rewarded->Initialize();
    isWaitInit = false;
    _Initialized = true;
}

void AdNetworksManager::OnMaxSdkInitialized(const Platform::AdMediation::SdkConfiguration& config) {
    _maxConf = config;
    SetATEFlag();
}

// An unforced request made too early is dropped; a forced one waits in the queue. The unit name
// and placement serve only the log and the queued repeat, as the banner's Show takes neither.
void AdNetworksManager::ShowBanner(const std::string& unitName, const std::string& placement, bool isForced) {
    Log("Show Banner (s) " + unitName + " " + placement + " " + fmt::format("{}", Engine::Time::GameTime()));
    if (Initialized()) {
        if (banner) banner->Show();
        return;
    }
    if (isForced) {
        // The names are captured by value and the facade is looked up again when the action runs,
        // so the wait cannot leave a dangling reference or pointer. By then ads are initialised
        // and the repeated call goes straight to Show.
        ExecuteWhenInitialized([unitName, placement] {
            if (auto* ads = instance()) ads->ShowBanner(unitName, placement, true);
        });
    }
}

void AdNetworksManager::HideBanner() {
    if (Initialized() && banner) banner->Hide();
}

// The public variants differ only in what they fill in for _ShowInterstitial: a null callback,
// empty names and false flags stand for whatever the caller left out.
void AdNetworksManager::ShowInterstitial() { _ShowInterstitial(nullptr, "", false, false, ""); }
void AdNetworksManager::ShowInterstitial(const std::string& identifier) { _ShowInterstitial(nullptr, identifier, false, false, ""); }
void AdNetworksManager::ShowInterstitial(const std::string& identifier, const std::string& placement) {
    _ShowInterstitial(nullptr, identifier, false, false, placement);
}
void AdNetworksManager::ShowInterstitial(std::function<void()> onAdClosed) {
    _ShowInterstitial(std::move(onAdClosed), "", false, false, "");
}
void AdNetworksManager::ShowInterstitial(std::function<void()> onAdClosed, const std::string& identifier) {
    _ShowInterstitial(std::move(onAdClosed), identifier, false, false, "");
}
void AdNetworksManager::ShowInterstitial(std::function<void()> onAdClosed, const std::string& identifier,
                                         const std::string& placement) {
    _ShowInterstitial(std::move(onAdClosed), identifier, false, false, placement);
}
void AdNetworksManager::ShowInterstitial(bool isForced, const std::string& identifier) {
    _ShowInterstitial(nullptr, identifier, isForced, false, "");
}
void AdNetworksManager::ShowInterstitial(bool isForced, std::function<void()> onAdClosed) {
    _ShowInterstitial(std::move(onAdClosed), "", isForced, false, "");
}
// The NoTimers variants set isSkipTimersCheck and leave isForced false; the two flags travel to
// the unit separately.
void AdNetworksManager::ShowInterstitialNoTimers(const std::string& identifier) {
    _ShowInterstitial(nullptr, identifier, false, true, "");
}
void AdNetworksManager::ShowInterstitialNoTimers(const std::string& identifier, std::function<void()> onClosed) {
    _ShowInterstitial(std::move(onClosed), identifier, false, true, "");
}
void AdNetworksManager::ShowInterstitialNoTimers(const std::string& identifier, const std::string& placement) {
    _ShowInterstitial(nullptr, identifier, false, true, placement);
}
void AdNetworksManager::ShowInterstitialNoTimers(const std::string& identifier, const std::string& placement,
                                                 std::function<void()> onAdClosed) {
    _ShowInterstitial(std::move(onAdClosed), identifier, false, true, placement);
}
// The two presets differ in unit name as well as placement: this one asks for "midgame", the
// standard one leaves the unit name empty.
void AdNetworksManager::ShowInterstitialMidgame() { _ShowInterstitial(nullptr, "midgame", false, false, "midInter"); }
void AdNetworksManager::ShowInterstitialStandard() { _ShowInterstitial(nullptr, "", false, false, "standardInter"); }

void AdNetworksManager::_ShowInterstitial(std::function<void()> onAdClosed, const std::string& unitName, bool isForced,
                                          bool isSkipTimersCheck, const std::string& placement) {
    Log("Show Interstitial " + unitName + " " + placement);
    // Counted and recorded ahead of the readiness test, so requests that show nothing still appear
    // in the diagnostics.
    ++interstitialRequests_;
    lastInterstitial_ = InterstitialRequest{unitName, placement, isForced, isSkipTimersCheck};
    if (!Initialized() || !interstitial) return;  // nothing is shown and onAdClosed is not called
    interstitial->Show(std::move(onAdClosed), unitName, placement, isForced, isSkipTimersCheck);
}

void AdNetworksManager::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched,
                                          const std::string& /*identifier*/, bool /*isForced*/,
                                          const std::string& placement, std::function<void()> /*onShowingError*/) {
    const Engine::DateTime now = Engine::Time::UtcNow();
    // Only accepted requests move _timeCallRewarded. With one accepted at 10.0 s, a call at 10.3 s
    // is dropped or answered false, and a call at 10.5 s goes through, since 0.5 is not below the
    // gap. The first request passes because the time starts at MinValue.
    if (now.SecondsSince(_timeCallRewarded) < REWARDED_CALL_GAP) {
        // A second tap while the previous request waits for its answer: that answer serves the
        // caller. With nothing pending, the caller would wait for ever, so it hears no at once.
        if (rewardedPending_ && *rewardedPending_) {
            Log("Show RewardedVideo ignored: the previous request is still waiting for its answer");
            return;
        }
        Log("Show RewardedVideo refused: too soon after the previous request");
        if (onRewardVideoWatched) onRewardVideoWatched(false);
        return;
    }
    Log("Show RewardedVideo...");
    // Stamped before readiness is known, so a request that ends in the native message also starts
    // the gap and a double tap does not raise the message twice.
    _timeCallRewarded = now;
    // The answer clears the pending mark through a token of its own, so a unit that answers after
    // the facade is gone touches nothing of it.
    auto pending = std::make_shared<bool>(true);
    rewardedPending_ = pending;
    // The caller's callback is moved into the wrapper, which then takes its place. Each request
    // has its own token: if request A is still open when B is accepted after the gap, A's late
    // answer clears A's token and B stays pending. The mark is cleared before the caller runs, so
    // a new request made from inside the callback sees nothing pending.
    onRewardVideoWatched = [pending, answer = std::move(onRewardVideoWatched)](bool watched) {
        *pending = false;
        if (answer) answer(watched);
    };
    if (rewardedTestDouble_ && rewardedTestDouble_->show) {
        rewardedTestDouble_->show(placement, std::move(onRewardVideoWatched));
        return;
    }
    if (Initialized() && rewarded) {
        rewarded->Show(std::move(onRewardVideoWatched), placement);
        return;
    }
    ShowNativeMessage(Engine::Network::IsReachable() ? MESSAGE_ADS_NOT_READY : MSG_NO_INTERNET);
    // Goes through the wrapper, so the pending mark is cleared too. A repeat within the gap then
    // hears false instead of being dropped.
    if (onRewardVideoWatched) onRewardVideoWatched(false);
}

void AdNetworksManager::ShowNativeMessage(const std::string& message) {
    auto* popups = OvKit::MobileNativePopupsController::instance();
    if (!popups) {
        Log("no native dialogs for: " + message);
        return;
    }
    popups->ShowMessage("", message, "Ok", nullptr, nullptr);
}

bool AdNetworksManager::RewardedVideoLoaded() const {
    if (rewardedTestDouble_ && rewardedTestDouble_->loaded) return rewardedTestDouble_->loaded();
    return Initialized() && rewarded && rewarded->IsLoaded();
}

bool AdNetworksManager::IsShowingRewarded() const {
    return Initialized() && rewarded && rewarded->Status() == AdStatus::SHOWING;
}

bool AdNetworksManager::IsBannerShowing() const { return Initialized() && banner && banner->Status() == AdStatus::SHOWING; }

bool AdNetworksManager::IsShowingInterstitial() const {
    return Initialized() && interstitial && interstitial->Status() == AdStatus::SHOWING;
}

bool AdNetworksManager::IsInterstitialLoaded() const { return Initialized() && interstitial && interstitial->IsLoaded(); }

bool AdNetworksManager::IsInterstitialReady(const std::string& unitName) const {
    return Initialized() && interstitial && interstitial->IsReady(unitName);
}

bool AdNetworksManager::IsInterstitialLoadedAndReady(const std::string& unitName) const {
    return Initialized() && IsInterstitialLoaded() && IsInterstitialReady(unitName);
}

// Advice for callers: the facade's show methods do not call it. The limits are exclusive, so
// exactly 3.0 s after an ad is enough. The first test covers a rewarded request that was just
// accepted but may not be on screen yet.
bool AdNetworksManager::IsCanShowAds() const {
    if (Engine::Time::UtcNow().SecondsSince(_timeCallRewarded) < REWARDED_CALL_GAP) return false;
    if (OvKit::AdNetworks::AdsIntervals::secondsAfterLastAds() < 3.0) return false;
    if (OvKit::AdNetworks::AdsIntervals::secondsAfterRewarded() < 3.0) return false;
    return true;
}

bool AdNetworksManager::IsAdsAllowed() {
    // No list and an empty list both mean allowed.
    if (!_isAdsAllowedConditions) return true;
    Log(fmt::format("Ads allowed delegates - check conditions count: {}", _isAdsAllowedConditions->size()));
    // Iterates over a copy, so a condition that adds or removes checkers while it runs cannot
    // invalidate the loop. Such a change counts from the next call.
    const auto conditions = *_isAdsAllowedConditions;
    for (const auto& condition : conditions)
        if (!condition()) return false;
    return true;
}

bool AdNetworksManager::AdsEnabled() { return AdsUtils::AdsEnabled(); }
void AdNetworksManager::SetAdsEnabled(bool value) { AdsUtils::SetAdsEnabled(value); }

void AdNetworksManager::AddAdsAllowChecker(Engine::Delegate<bool()> condition) {
    if (!_isAdsAllowedConditions) _isAdsAllowedConditions.emplace();
    Log("Ads allowed delegates - added condition");
    _isAdsAllowedConditions->push_back(std::move(condition));
}

void AdNetworksManager::RemoveAdsAllowChecker(const Engine::Delegate<bool()>& condition) {
    if (!_isAdsAllowedConditions) _isAdsAllowedConditions.emplace();
    auto& list = *_isAdsAllowedConditions;
    // Removes the first match only: a condition added twice needs two removals. An unknown
    // condition is ignored.
    auto it = std::find(list.begin(), list.end(), condition);
    if (it == list.end()) return;
    Log("Ads allowed delegates - removed condition");
    list.erase(it);
}

void AdNetworksManager::DisableAds() { AdsUtils::SetAdsEnabled(false); }

void AdNetworksManager::SetMaxConsent(bool IsConsentAds, bool IsCPPAOptedOut) {
    // Both flags go straight to the SDK without an Initialized() test, because consent may be
    // settled before the SDK starts.
    Log(fmt::format("Set Max HasUserConsent: {} DoNotSell: {}", IsConsentAds, IsCPPAOptedOut));
    MediationSdk::Sdk().SetHasUserConsent(IsConsentAds);
    MediationSdk::Sdk().SetDoNotSell(IsCPPAOptedOut);
}

void AdNetworksManager::SetATEFlag() {
    if (!AdsUtils::IsAteAppliable()) return;
    Log(fmt::format("Set ATE flag to Audience: {}", OvKit::UserConsentController::GetAteFlagValue()));
}

void AdNetworksManager::SetMessageImpression(OvKit::AdNetworks::AdUnitType adType, const std::string& message) {
    if (Initialized() && statsRevenue) {
        statsRevenue->SetMessageImpression(adType, message);
        return;
    }
    // Before initialisation the message is kept with its ad type and delivered later. statsRevenue
    // is built in Initialize, so the facade and the pointer are both looked up when the action
    // runs, not captured now.
    ExecuteWhenInitialized([adType, message] {
        if (auto* ads = instance(); ads && ads->statsRevenue) ads->statsRevenue->SetMessageImpression(adType, message);
    });
}

void AdNetworksManager::_CheckMediationDebuggerShow() {
    OvKit::Coroutines::ActionDelayed(
        [] {
            if (auto* ads = instance()) ads->_CheckMediationDebuggerShow();
        },
        1.0f);
    if (Engine::Input::TouchCount() < 5) return;
    if (isMediationDebuggerTest) {
        isMediationDebuggerTest = false;
        MediationSdk::Sdk().ShowMediationDebugger();
    } else {
        isMediationDebuggerTest = true;
    }
}

void AdNetworksManager::Log(const std::string& msg) { OvKit::OvLogger::Log("ADS: " + msg); }
