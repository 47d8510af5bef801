/*
 * Runs the load, show and reload cycle of one interstitial id. Show passes a request through a row
 * of gates and then, directly or behind a loading popup, to ShowStep, which hands the ad to the
 * SDK. SDK events drive the rest: displayed counts the show and requests the next ad, hidden and
 * display failure restore audio and reload, and a failed load is retried through LoadRetry. The
 * status ties these together, since Load acts only on NOT_LOADED, so each path sets that first.
 * Delayed work checks alive_ before touching the unit.
 */
#include "kit/AdNetworksManager/AdUnits/MaxAdsInterstitialAdUnit.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsRewardedAdUnitNew.h"

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsIntervals/Onboarding.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopup.h"
#include "kit/AdNetworksManager/AdUnits/LoadRetry.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/PubmaticIntegration.h"
#include "kit/IosCompabilty/IosCompabilityController.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {

using Platform::AdMediation::AdInfo;
using Platform::AdMediation::ErrorInfo;
using Platform::AdMediation::MediationSdk;

namespace {
const char* RewardedStatusName() {
    // Used for a log line only, so a missing manager or rewarded unit gives "none" instead of
    // failing.
    const AdNetworksManager* ads = AdNetworksManager::instance();
    return ads && ads->rewarded ? ToString(ads->rewarded->Status()) : "none";
}
}  // namespace

MaxAdsInterstitialAdUnit::MaxAdsInterstitialAdUnit(SettingInterstitial& settingsToSet, AdUnitServices adServices)
    : AdUnit(settingsToSet, std::move(adServices), AdUnitType::interstitial) {}

MaxAdsInterstitialAdUnit::~MaxAdsInterstitialAdUnit() { Subscribe(false); }

MaxAdsInterstitialAdUnit& MaxAdsInterstitialAdUnit::WithOnboarding(Onboarding* onboarding) {
    // A plain pointer that the unit does not own: it must stay valid while Show can be called.
    // Null means no onboarding gate.
    _onboarding = onboarding;
    return *this;
}

void MaxAdsInterstitialAdUnit::Subscribe(bool add) {
    // Keeps each handler registered at most once, even if Initialize runs again.
    if (add == subscribed_) return;
    subscribed_ = add;
    auto& c = MediationSdk::Callbacks().Interstitial;
    using Self = MaxAdsInterstitialAdUnit;
    auto loaded = decltype(c.OnAdLoadedEvent)::Callback::Bind<&Self::OnInterstitialLoadedEvent>(this);
    auto failed = decltype(c.OnAdLoadFailedEvent)::Callback::Bind<&Self::OnInterstitialLoadFailedEvent>(this);
    auto displayFailed = decltype(c.OnAdDisplayFailedEvent)::Callback::Bind<&Self::OnInterstitialDisplayFailedEvent>(this);
    auto displayed = decltype(c.OnAdDisplayedEvent)::Callback::Bind<&Self::OnInterstitialDisplayedEvent>(this);
    auto clicked = decltype(c.OnAdClickedEvent)::Callback::Bind<&Self::OnInterstitialClickedEvent>(this);
    auto hidden = decltype(c.OnAdHiddenEvent)::Callback::Bind<&Self::OnInterstitialHiddenEvent>(this);
    auto pause = MonoBehaviourEvents::BoolEvent::Callback::Bind<&Self::OnPause>(this);
    if (add) {
        c.OnAdLoadedEvent.Add(loaded);
        c.OnAdLoadFailedEvent.Add(failed);
        c.OnAdDisplayFailedEvent.Add(displayFailed);
        c.OnAdDisplayedEvent.Add(displayed);
        c.OnAdClickedEvent.Add(clicked);
        c.OnAdHiddenEvent.Add(hidden);
        MonoBehaviourEvents::OnApplicationPauseEvent().Add(pause);
    } else {
        c.OnAdLoadedEvent.Remove(loaded);
        c.OnAdLoadFailedEvent.Remove(failed);
        c.OnAdDisplayFailedEvent.Remove(displayFailed);
        c.OnAdDisplayedEvent.Remove(displayed);
        c.OnAdClickedEvent.Remove(clicked);
        c.OnAdHiddenEvent.Remove(hidden);
        MonoBehaviourEvents::OnApplicationPauseEvent().Remove(pause);
    }
}

void MaxAdsInterstitialAdUnit::Later(float delay, std::function<void(MaxAdsInterstitialAdUnit&)> action) {
    // The weak token is copied into the action, so a unit destroyed during the delay is noticed
    // before this is used.
    std::weak_ptr<bool> alive = alive_;
    Coroutines::ActionDelayed(
        [this, alive, action = std::move(action)] {
            if (!alive.expired()) action(*this);
        },
        delay);
}

void MaxAdsInterstitialAdUnit::Initialize() {
    AdUnit::Initialize();
    timeFail = Engine::DateTime::MinValue();
    if (!isIdentifierValid()) {
        Log("Interstitial id not valid!");
        return;
    }
    Log("Init interstitial with id " + Identifier());
    Log("Subscribe events");
    // Subscribed before the first Load, so that its result cannot arrive unheard.
    Subscribe(true);
    PubmaticIntegration::SetBidRequestTimeoutInter(Identifier());
    // Needed before Load, which would return at once on NOT_INITIALIZED.
    status = AdStatus::NOT_LOADED;
    Load();
}

void MaxAdsInterstitialAdUnit::Load() {
    Log("Load");
    // Lets one request run at a time: calls made while an ad is LOADING, LOADED or SHOWING do
    // nothing, so callers may call Load freely.
    if (status != AdStatus::NOT_LOADED) return;
    // Set before the loader is called, so that a result reported from inside the call is not
    // overwritten.
    status = AdStatus::LOADING;
    services.loader->LoadInterstitial(Identifier());
}

void MaxAdsInterstitialAdUnit::Refuse(const char* gate) {
    Log(gate);
    // Keeps the reason of the latest refusal; Show clears it on entry, so a reason from an earlier
    // call does not linger.
    lastRefusal_ = gate;
}

void MaxAdsInterstitialAdUnit::Show() { Show(nullptr, "", "", false, false); }

void MaxAdsInterstitialAdUnit::Show(std::function<void()> callback, const std::string& name, const std::string& placement,
                                    bool isForced, bool isNoTimerCheck) {
    lastRefusal_.clear();
    if (!AdsUtils::AdsEnabled()) {
        lastRefusal_ = REFUSED_ADS_OFF;
        return;
    }
    if (_onboarding && !_onboarding->CanPlayAd()) return Refuse("Not allowed by Onboarding!");
    // isForced passes the cap here and the LOADED test before the popup; the other gates still
    // hold for a forced show.
    if (!IsAllowedByDailyCap() && !isForced) return Refuse("Not allowed by daily cap");
    if (!AdNetworksManager::IsAdsAllowed()) return Refuse("Not allowed by conditions");
    if (status == AdStatus::SHOWING) return Refuse("Already showing ads");
    InterstitialPreset& preset = settings->GetPreset(name);
    if (!preset.intervals.isAdsAllowed() && !isNoTimerCheck) {
        Refuse("Not allowed by intervals");
        // Among the gates in this method, only this one runs the callback, so a caller that waits
        // for it goes on when the ad is held back by pacing.
        if (callback) callback();
        return;
    }
    if (!MediationSdk::Sdk().IsInterstitialReady(Identifier())) return Refuse("Inter not ready");
    // Stops a second show right after the first: 4 ms after timeShow is refused, 20 ms passes this
    // gate.
    if (Engine::Time::LocalNow().SecondsSince(timeShow) < 0.01) return Refuse("Too many calls");
    if (!preset._isShowAdsBreakPopup) {
        ShowStep(std::move(callback), name, placement);
        return;
    }
    LoadingScreenPopupSettings* timings =
        preset._isAdsBreakCustomTimings ? &preset._adsBreakTimings : &LoadingScreenPopupSettings::i();
    // The popup path also wants the unit's own status to be LOADED, beyond the SDK's ready answer
    // above.
    if (status != AdStatus::LOADED && !isForced) {
        lastRefusal_ = REFUSED_POPUP_NOT_LOADED;
        return;
    }
    // The popup may run these lambdas after Show has returned, so callback, name and placement are
    // captured by value; alive_ goes along to tie them to the unit's life.
    LoadingScreenPopup::ShowBefore(
        this, alive_, [this, callback, name, placement] { ShowStep(callback, name, placement); },
        [this] { Log("Can't show AFTER spinner"); }, timings);
}

void MaxAdsInterstitialAdUnit::ShowStep(std::function<void()> callback, const std::string& name,
                                        const std::string& placement) {
    // Both are kept for the displayed event, which carries neither the caller's callback nor the
    // preset name.
    _callback = std::move(callback);
    _lastShowedName = name;
    // Asked again because time may have passed behind the popup since Show tested it. The callback
    // still runs, so the caller is not left waiting.
    if (!MediationSdk::Sdk().IsInterstitialReady(Identifier())) {
        Log("Not ready in max");
        if (_callback) _callback();
        return;
    }
    Log(fmt::format("Show Inter! status:{} aftInter:{} aftRew:{} rewStat:{}", ToString(status),
                    AdsIntervals::secondsAfterLastAds(), AdsIntervals::secondsAfterRewarded(), RewardedStatusName()));
    // Status and time are set before the SDK call, so events raised by it find SHOWING and OnPause
    // can measure from this show.
    status = AdStatus::SHOWING;
    timeShow = Engine::Time::LocalNow();
    // Paired with StartAudio in the hidden and display failure handlers.
    IosCompabilityController::StopAudio();
    if (placement.empty()) {
        Log("Show inter");
        MediationSdk::Sdk().ShowInterstitial(Identifier(), std::nullopt, std::nullopt);
    } else {
        Log("Show inter with placements: " + placement);
        MediationSdk::Sdk().ShowInterstitial(Identifier(), placement, std::string());
    }
    // A fallback for a show whose events do not arrive; without it the status could stay SHOWING
    // and block later shows.
    Later(STUCK_CHECK_DELAY, [](MaxAdsInterstitialAdUnit& unit) { unit.CheckStatusUnstuck(); });
}

bool MaxAdsInterstitialAdUnit::IsLoaded() {
    // The SDK's yes wins and is written to the status, so this query can change state. On a no,
    // the stored status decides.
    if (MediationSdk::Sdk().IsInterstitialReady(Identifier())) {
        status = AdStatus::LOADED;
        return true;
    }
    return status == AdStatus::LOADED;
}

bool MaxAdsInterstitialAdUnit::IsReady(const std::string& name) {
    // True does not promise a show: Show also tests whether ads are enabled, onboarding, the
    // status and the time since the last show.
    return IsAllowedByDailyCap() && IsAllowedByIntervals(name) && AdNetworksManager::IsAdsAllowed() &&
           MediationSdk::Sdk().IsInterstitialReady(Identifier());
}

bool MaxAdsInterstitialAdUnit::IsAllowedByIntervals(const std::string& name) {
    return settings->GetPreset(name).intervals.isAdsAllowed();
}

void MaxAdsInterstitialAdUnit::CheckStatusUnstuck() {
    // Gives late events another 0.3 s. If one has moved the status on by then, nothing happens; if
    // it is still SHOWING, the show is given up and a new ad is requested.
    Later(0.3f, [](MaxAdsInterstitialAdUnit& unit) {
        if (unit.status != AdStatus::SHOWING) return;
        unit.status = AdStatus::NOT_LOADED;
        unit.Load();
    });
}

void MaxAdsInterstitialAdUnit::OnPauseUnstuckShowing(bool isPause) {
    // With the wait inside CheckStatusUnstuck, the status is tested about 0.8 s after the return
    // to the app.
    if (!isPause) Later(0.5f, [](MaxAdsInterstitialAdUnit& unit) { unit.CheckStatusUnstuck(); });
}

void MaxAdsInterstitialAdUnit::OnPause(bool isPause) {
    if (isPause) {
        timePause = Engine::Time::LocalNow();
        return;
    }
    // Time from the last show to the pause now ending. A short one suggests that the ad itself
    // paused the app.
    const double deltaShow = timePause.SecondsSince(timeShow);
    Log(fmt::format("###ADSP: deltashow = {}", deltaShow));
    if (deltaShow <= FIX_MAXADS_EVENT_TIME_BETWEEN_SHOW_PAUSE) {
        const double seconds = Engine::Time::LocalNow().SecondsSince(timeShow);
        // Measured up to now, so it includes the time away. If long enough, the ad counts as
        // watched for the intervals without relying on the displayed event.
        if (seconds >= FIX_MAXADS_EVENT_TIME_ADS) {
            Log(fmt::format("###ADSP: deltashow = {}. Force SetWatchTime.", seconds));
            AdsIntervals::OnAdsWatch();
        }
    }
    // Helps when no ad is held or on its way; with any status but NOT_LOADED, Load just returns.
    if (IsAllowedByDailyCap()) Load();
}

void MaxAdsInterstitialAdUnit::OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("event: Inter loaded");
    status = AdStatus::LOADED;
    // Ends the run of failures, so the next failed load is again retried at once.
    loadRetry_.OnLoaded();
}

void MaxAdsInterstitialAdUnit::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ErrorInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("event: Load failed");
    // Set before scheduling because the retry may run Load immediately. If another path has
    // started a load before a delayed retry fires, Load's status test drops the retry.
    status = AdStatus::NOT_LOADED;
    // At once, as the SDK expects, unless failures keep coming: then spaced out.
    LoadRetry::Schedule(loadRetry_.OnFailed(), alive_, [this] { Load(); });
}

void MaxAdsInterstitialAdUnit::OnInterstitialDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& error,
                                                                const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("event: Failed to display!");
    Log(fmt::format("ErrorInfo: code={} message={} medCode={} medMesg={} fail={}", Platform::AdMediation::ToString(error.code),
                    error.message, error.mediatedNetworkErrorCode, error.mediatedNetworkErrorMessage, error.adLoadFailureInfo));
    timeFail = Engine::Time::LocalNow();
    // Leaves SHOWING, which would otherwise make Load return and Show refuse.
    status = AdStatus::NOT_LOADED;
    Load();
    IosCompabilityController::StartAudio();
}

void MaxAdsInterstitialAdUnit::OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("event: Showed. (displayed)");
    // Starts the pacing of the preset named in the show request, not of a default one.
    settings->GetPreset(_lastShowedName).intervals.SetAdsShowed();
    // Runs when the ad appears, not when it closes, so the caller's code may run while the ad is
    // on screen.
    if (_callback) _callback();
    counterShow->Add();
    AdsIntervals::OnAdsWatch();
    // The next ad is requested while this one is still up, to have it ready sooner.
    status = AdStatus::NOT_LOADED;
    Load();
}

void MaxAdsInterstitialAdUnit::OnInterstitialClickedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("event: Clicked");
    counterClick->Add();
}

void MaxAdsInterstitialAdUnit::OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("event: HIDDEN ADS AT ");
    IosCompabilityController::StartAudio();
    // Reloads after closing too, whatever state the request made at display time has reached.
    status = AdStatus::NOT_LOADED;
    Load();
}

void MaxAdsInterstitialAdUnit::Dispose() {
    PubmaticIntegration::OnDestroyClearMaxLocalExtrasIos(Identifier());
    // Stops SDK and pause events from reaching the unit; the destructor's own call then finds
    // nothing to remove.
    Subscribe(false);
}

}  // namespace OvKit::AdNetworks
