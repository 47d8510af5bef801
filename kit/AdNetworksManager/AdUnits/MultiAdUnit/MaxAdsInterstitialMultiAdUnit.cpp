/*
 * Drives an interstitial through a status cycle on top of an AdRotator: Load moves NOT_LOADED to
 * LOADING, the rotator's loaded event gives LOADED, ShowStep gives SHOWING, and a display, hide or
 * failure returns to NOT_LOADED. Load acts in NOT_LOADED alone, so handlers reset the status
 * before calling it. Load results and display failures arrive from the rotator, while displayed,
 * clicked and hidden come straight from the SDK and are filtered by id. Initialize must come first
 * because it creates the rotator. Delayed steps check a lifetime token before touching the unit.
 */
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/MaxAdsInterstitialMultiAdUnit.h"

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsRewardedAdUnitNew.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopup.h"
#include "kit/AdNetworksManager/AdsIntervals/Onboarding.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/IosCompabilty/IosCompabilityController.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {

using Platform::AdMediation::AdInfo;
using Platform::AdMediation::MediationSdk;

namespace {
// Serves the show log alone; a missing manager or rewarded unit is reported as "none" instead of
// being dereferenced.
const char* RewardedStatusName() {
    const AdNetworksManager* ads = AdNetworksManager::instance();
    return ads && ads->rewarded ? ToString(ads->rewarded->Status()) : "none";
}
}  // namespace

MaxAdsInterstitialMultiAdUnit::MaxAdsInterstitialMultiAdUnit(SettingInterstitial& settingsToSet, AdUnitServices adServices)
    : AdUnit(settingsToSet, std::move(adServices), AdUnitType::interstitial) {}

// The destructor body runs before the members are destroyed, so the rotator still exists while its
// handlers are removed.
MaxAdsInterstitialMultiAdUnit::~MaxAdsInterstitialMultiAdUnit() { Subscribe(false); }

// The pointer is not owned and Show dereferences it, so the object must live as long as this unit
// can be shown. Null switches that gate off.
MaxAdsInterstitialMultiAdUnit& MaxAdsInterstitialMultiAdUnit::WithOnboarding(Onboarding* onboarding) {
    _onboarding = onboarding;
    return *this;
}

// The lambda holds a raw pointer beside a weak reference to alive_. Destroying the unit drops its
// token, so the check has to come before the pointer is used.
void MaxAdsInterstitialMultiAdUnit::Later(float delay, std::function<void(MaxAdsInterstitialMultiAdUnit&)> action) {
    std::weak_ptr<bool> alive = alive_;
    Coroutines::ActionDelayed(
        [this, alive, action = std::move(action)] {
            if (!alive.expired()) action(*this);
        },
        delay);
}

void MaxAdsInterstitialMultiAdUnit::Subscribe(bool add) {
    // Repeated calls with the same value do nothing, so handlers are not added twice and Dispose
    // followed by the destructor is harmless. Without a rotator there is nothing to attach to yet.
    if (add == subscribed_ || !rotator) return;
    subscribed_ = add;
    auto& c = MediationSdk::Callbacks().Interstitial;
    using Self = MaxAdsInterstitialMultiAdUnit;
    auto displayed = decltype(c.OnAdDisplayedEvent)::Callback::Bind<&Self::OnInterstitialDisplayedEvent>(this);
    auto clicked = decltype(c.OnAdClickedEvent)::Callback::Bind<&Self::OnInterstitialClickedEvent>(this);
    auto hidden = decltype(c.OnAdHiddenEvent)::Callback::Bind<&Self::OnInterstitialHiddenEvent>(this);
    auto pause = MonoBehaviourEvents::BoolEvent::Callback::Bind<&Self::OnPause>(this);
    auto loaded = Engine::Action::Bind<&Self::OnInterstitialLoadedEvent>(this);
    auto loadFailed = Engine::Action::Bind<&Self::OnInterstitialLoadFailedEvent>(this);
    auto displayFailed = Engine::Action::Bind<&Self::InterstitialFailedToDisplayEvent>(this);
    if (add) {
        c.OnAdDisplayedEvent.Add(displayed);
        c.OnAdClickedEvent.Add(clicked);
        c.OnAdHiddenEvent.Add(hidden);
        MonoBehaviourEvents::OnApplicationPauseEvent().Add(pause);
        rotator->OnAdLoadedEvent().Add(loaded);
        rotator->OnAdLoadFailedEvent().Add(loadFailed);
        rotator->OnAdDisplayFailedEvent().Add(displayFailed);
    } else {
        c.OnAdDisplayedEvent.Remove(displayed);
        c.OnAdClickedEvent.Remove(clicked);
        c.OnAdHiddenEvent.Remove(hidden);
        MonoBehaviourEvents::OnApplicationPauseEvent().Remove(pause);
        rotator->OnAdLoadedEvent().Remove(loaded);
        rotator->OnAdLoadFailedEvent().Remove(loadFailed);
        rotator->OnAdDisplayFailedEvent().Remove(displayFailed);
    }
}

void MaxAdsInterstitialMultiAdUnit::Initialize() {
    AdUnit::Initialize();
    timeFail = Engine::DateTime::MinValue();
    rotator = std::make_unique<AdRotator>(settings->Identifiers(), AdUnitType::interstitial);
    Log("Init interstitial");
    Log("Subscribe events");
    // Handlers are attached before the first Load so that a result raised during that call is not
    // missed.
    Subscribe(true);
    status = AdStatus::NOT_LOADED;
    Load();
}

void MaxAdsInterstitialMultiAdUnit::Load() {
    Log("Load");
    // This absorbs overlapping requests: a resume can call Load from both OnPause and
    // HandlePauseEventFix, and the second returns here once the first has set LOADING.
    if (status != AdStatus::NOT_LOADED || !rotator) return;
    // Set before the rotator is called, since a failure raised inside that call sets NOT_LOADED
    // and must not be overwritten afterwards.
    status = AdStatus::LOADING;
    rotator->Load();
}

// Asks the loaders directly and ignores status, so the two can disagree, for example while an ad
// is being shown.
bool MaxAdsInterstitialMultiAdUnit::IsLoaded() { return rotator && rotator->IsLoaded(); }

// Covers permission only: daily cap, the preset's intervals and the global conditions. It can be
// true with no ad loaded, so IsLoaded is a separate question.
bool MaxAdsInterstitialMultiAdUnit::IsReady(const std::string& name) {
    return IsAllowedByDailyCap() && IsAllowedByIntervals(name) && AdNetworksManager::IsAdsAllowed();
}

bool MaxAdsInterstitialMultiAdUnit::IsAllowedByIntervals(const std::string& name) {
    return settings->GetPreset(name).intervals.isAdsAllowed();
}

void MaxAdsInterstitialMultiAdUnit::Show() { Show(nullptr, "", "", false, false); }

// The gates run in order and the first refusal ends the call. isForced lifts the daily cap and, on
// the popup path, the need for a loaded ad; isNoTimerCheck lifts only the interval gate. Neither
// one bypasses onboarding, the global conditions or a show already in progress.
void MaxAdsInterstitialMultiAdUnit::Show(std::function<void()> callback, const std::string& name,
                                         const std::string& placement, bool isForced, bool isNoTimerCheck) {
    if (!AdsUtils::AdsEnabled()) return;
    Log("Show...");
    if (_onboarding && !_onboarding->CanPlayAd()) return;
    if (!IsAllowedByDailyCap() && !isForced) return Log("Not allowed by daily cap");
    if (!AdNetworksManager::IsAdsAllowed()) return Log("Can't show ads - not allowed by conditions");
    if (status == AdStatus::SHOWING) return Log("Can't show ads - already showing ads o__0");
    InterstitialPreset& preset = settings->GetPreset(name);
    if (!preset.intervals.isAdsAllowed() && !isNoTimerCheck) {
        // Of the refusals here, only this one runs the callback, so a caller that waits for it
        // must not count on it after the others.
        if (callback) callback();
        return;
    }
    // Drops a repeat within 10 ms of the last show start: 0.004 s is refused, 0.02 s passes.
    // timeShow begins at MinValue, so the first show gets through.
    if (Engine::Time::LocalNow().SecondsSince(timeShow) < 0.01) return Log("Can't show - too many calls");
    if (!preset._isShowAdsBreakPopup) {
        Log("ShowAds!");
        ShowStep(std::move(callback), name, placement);
        return;
    }
    Log("Show with ad-break-popup");
    LoadingScreenPopupSettings* timings =
        preset._isAdsBreakCustomTimings ? &preset._adsBreakTimings : &LoadingScreenPopupSettings::i();
    Log(fmt::format("cust={0}  TIMINGS = {1}", preset._isAdsBreakCustomTimings, timings->timeToShow.Value()));
    // An unforced call opens the popup only with status LOADED. The direct path above has no such
    // test and leaves it to the rotator to find an ad or report a failure.
    if (status != AdStatus::LOADED && !isForced) return;
    // The callback, name and placement are captured by value because the step can run after this
    // call has returned, when the references would be gone.
    LoadingScreenPopup::ShowBefore(
        this, alive_, [this, callback, name, placement] { ShowStep(callback, name, placement); },
        [this] { Log("Can't show AFTER spinner"); }, timings);
}

void MaxAdsInterstitialMultiAdUnit::ShowStep(std::function<void()> callback, const std::string& name,
                                             const std::string& placement) {
    Log("SHOW AFTER spinner");
    // The callback and name are stored before the rotator is called because the displayed handler
    // reads both.
    _callback = std::move(callback);
    _lastShowedName = name;
    Log(fmt::format("Show mInter! status:{} aftInter:{} aftRew:{} rewStat:{}", ToString(status),
                    AdsIntervals::secondsAfterLastAds(), AdsIntervals::secondsAfterRewarded(), RewardedStatusName()));
    // SHOWING must be in place before rotator->Show: with an empty id list the rotator reports the
    // display failure inside that call, and the handler's NOT_LOADED has to be the last value
    // written.
    status = AdStatus::SHOWING;
    Log(placement.empty() ? std::string("Show inter.") : "Show with placements: " + placement);
    timeShow = Engine::Time::LocalNow();
    Later(STUCK_CHECK_DELAY, [](MaxAdsInterstitialMultiAdUnit& unit) { unit.CheckStatusUnstuck(); });
    rotator->Show(placement);
}

void MaxAdsInterstitialMultiAdUnit::OnPause(bool isPause) {
    if (!isPause && IsAllowedByDailyCap()) Load();
    HandlePauseEventFix(isPause);
}

// A pause stamps the time; a resume decides whether the gap was an ad. With a show at 0 s, a pause
// at 0.4 s and a resume at 15 s, the pause falls within 1 s and 15 s reaches the 10 s minimum, so
// the watch time is stamped. A resume at 6 s stamps nothing. The length is counted from the show,
// not from the pause.
void MaxAdsInterstitialMultiAdUnit::HandlePauseEventFix(bool isPause) {
    if (isPause) {
        timePause = Engine::Time::LocalNow();
        return;
    }
    const double deltaShow = timePause.SecondsSince(timeShow);
    Log(fmt::format("###ADSP: deltashow = {}", deltaShow));
    if (deltaShow <= FIX_MAXADS_EVENT_TIME_BETWEEN_SHOW_PAUSE) {
        const double seconds = Engine::Time::LocalNow().SecondsSince(timeShow);
        if (seconds >= FIX_MAXADS_EVENT_TIME_ADS) {
            Log(fmt::format("###ADSP: deltashow = {}. Force SetWatchTime.", seconds));
            AdsIntervals::OnAdsWatch();
        }
    }
    if (IsAllowedByDailyCap()) Load();
}

// Recovers a show that got neither a displayed nor a failure event: 5 s from ShowStep plus 0.3 s
// here means a reset 5.3 s after the start. A displayed ad has already left SHOWING, so a long ad
// is not disturbed.
void MaxAdsInterstitialMultiAdUnit::CheckStatusUnstuck() {
    Later(0.3f, [](MaxAdsInterstitialMultiAdUnit& unit) {
        if (unit.status != AdStatus::SHOWING) return;
        unit.status = AdStatus::NOT_LOADED;
        unit.Load();
    });
}

// After a resume the reset comes 0.8 s later: 0.5 s here plus 0.3 s in CheckStatusUnstuck.
void MaxAdsInterstitialMultiAdUnit::OnPauseUnstuckShowing(bool isPause) {
    if (!isPause) Later(0.5f, [](MaxAdsInterstitialMultiAdUnit& unit) { unit.CheckStatusUnstuck(); });
}

void MaxAdsInterstitialMultiAdUnit::OnInterstitialLoadedEvent() {
    Log("event: Inter loaded");
    status = AdStatus::LOADED;
}

// The rotator has already re-enabled a fully disabled chain when this runs, so the immediate retry
// can start from its first loader.
void MaxAdsInterstitialMultiAdUnit::OnInterstitialLoadFailedEvent() {
    Log("event: Load failed");
    status = AdStatus::NOT_LOADED;
    Load();
}

void MaxAdsInterstitialMultiAdUnit::InterstitialFailedToDisplayEvent() {
    Log("event: Failed to display!");
    IosCompabilityController::StartAudio();
    status = AdStatus::NOT_LOADED;
    Load();
}

void MaxAdsInterstitialMultiAdUnit::OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo&) {
    // The rotator needs no null test in the SDK handlers, because Subscribe attaches them only
    // once it exists.
    if (!rotator->IsThisAdUnit(adUnitId)) return;
    Log("event: Showed. (displayed)");
    settings->GetPreset(_lastShowedName).intervals.SetAdsShowed();
    // The callback runs when the ad appears, not when it closes. Status is still SHOWING in the
    // usual flow, so a Show made from inside the callback is refused.
    if (_callback) _callback();
    counterShow->Add();
    AdsIntervals::OnAdsWatch();
    // The hide reloads.
    status = AdStatus::NOT_LOADED;
}

void MaxAdsInterstitialMultiAdUnit::OnInterstitialClickedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!rotator->IsThisAdUnit(adUnitId)) return;
    counterClick->Add();
    Log("event: Clicked");
}

void MaxAdsInterstitialMultiAdUnit::OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo&) {
    if (!rotator->IsThisAdUnit(adUnitId)) return;
    Log("event: HIDDEN ADS AT ");
    status = AdStatus::NOT_LOADED;
    Load();
    IosCompabilityController::StartAudio();
}

// Only this unit's handlers are detached; the rotator is kept, so the pointer from Rotator() stays
// usable until the unit is destroyed.
void MaxAdsInterstitialMultiAdUnit::Dispose() { Subscribe(false); }

}  // namespace OvKit::AdNetworks
