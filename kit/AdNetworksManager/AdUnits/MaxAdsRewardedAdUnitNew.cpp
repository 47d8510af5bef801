/*
 * Drives one rewarded ad from load to answer by turning SDK events into changes of status.
 * Initialize subscribes and starts the first load; Show or ShowWithSpinner then leads to _ShowAds,
 * which stores the request in _callback and hands the ad to the SDK. The reward event only sets
 * _isReward, and the hide event later passes that flag to CallbackCall, which empties _callback as
 * it answers. Display, display failure and hide start the next load, while a failed load goes
 * through loadRetry_. The SDK's rewarded events are shared by ad unit ids, so the handlers first
 * drop those of other ids.
 */
#include "kit/AdNetworksManager/AdUnits/MaxAdsRewardedAdUnitNew.h"
#include "kit/AdNetworksManager/AdUnits/IAdUnit.h"

#include <fmt/format.h>

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopup.h"
#include "kit/AdNetworksManager/AdUnits/LoadRetry.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/PubmaticIntegration.h"
#include "kit/IosCompabilty/IosCompabilityController.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {

using Platform::AdMediation::AdInfo;
using Platform::AdMediation::ErrorInfo;
using Platform::AdMediation::MediationSdk;
using Platform::AdMediation::Reward;

namespace {
const char* InterstitialStatusName() {
    // Either the manager or its interstitial may not exist yet; the log line then says "none"
    // instead of dereferencing null.
    const AdNetworksManager* ads = AdNetworksManager::instance();
    return ads && ads->interstitial ? ToString(ads->interstitial->Status()) : "none";
}
}  // namespace

// The base class is built first, so Identifier() can already be used for the reward counter.
MaxAdsRewardedAdUnitNew::MaxAdsRewardedAdUnitNew(SettingRewarded& settingsToSet, AdUnitServices adServices)
    : AdUnit(settingsToSet, std::move(adServices), AdUnitType::rewarded_video),
      counterRewards(std::make_unique<AdsCounter>(Identifier(), "rew")) {}

MaxAdsRewardedAdUnitNew::~MaxAdsRewardedAdUnitNew() { Subscribe(false); }

void MaxAdsRewardedAdUnitNew::Subscribe(bool add) {
    // Makes the call idempotent: Dispose followed by the destructor removes the handlers once, and
    // a second Initialize does not add them twice.
    if (add == subscribed_) return;
    subscribed_ = add;
    auto& c = MediationSdk::Callbacks().Rewarded;
    using Self = MaxAdsRewardedAdUnitNew;
    // The delegates are built anew on each call, so a removal matches an earlier add only by the
    // same method and the same object. A handler added below needs its counterpart in the remove
    // branch, or the event keeps a pointer to a destroyed unit.
    auto loaded = decltype(c.OnAdLoadedEvent)::Callback::Bind<&Self::OnRewardedAdLoadedEvent>(this);
    auto failed = decltype(c.OnAdLoadFailedEvent)::Callback::Bind<&Self::OnRewardedAdLoadFailedEvent>(this);
    auto displayed = decltype(c.OnAdDisplayedEvent)::Callback::Bind<&Self::OnRewardedAdDisplayedEvent>(this);
    auto displayFailed = decltype(c.OnAdDisplayFailedEvent)::Callback::Bind<&Self::OnRewardedAdFailedToDisplayEvent>(this);
    auto hidden = decltype(c.OnAdHiddenEvent)::Callback::Bind<&Self::OnRewardedAdHiddenEvent>(this);
    auto clicked = decltype(c.OnAdClickedEvent)::Callback::Bind<&Self::OnRewardedAdClickedEvent>(this);
    auto reward = decltype(c.OnAdReceivedRewardEvent)::Callback::Bind<&Self::OnRewardedAdReceivedRewardEvent>(this);
    auto pause = MonoBehaviourEvents::BoolEvent::Callback::Bind<&Self::OnPause>(this);
    if (add) {
        c.OnAdLoadedEvent.Add(loaded);
        c.OnAdLoadFailedEvent.Add(failed);
        c.OnAdDisplayedEvent.Add(displayed);
        c.OnAdDisplayFailedEvent.Add(displayFailed);
        c.OnAdHiddenEvent.Add(hidden);
        c.OnAdClickedEvent.Add(clicked);
        c.OnAdReceivedRewardEvent.Add(reward);
        MonoBehaviourEvents::OnApplicationPauseEvent().Add(pause);
    } else {
        c.OnAdLoadedEvent.Remove(loaded);
        c.OnAdLoadFailedEvent.Remove(failed);
        c.OnAdDisplayedEvent.Remove(displayed);
        c.OnAdDisplayFailedEvent.Remove(displayFailed);
        c.OnAdHiddenEvent.Remove(hidden);
        c.OnAdClickedEvent.Remove(clicked);
        c.OnAdReceivedRewardEvent.Remove(reward);
        MonoBehaviourEvents::OnApplicationPauseEvent().Remove(pause);
    }
}

void MaxAdsRewardedAdUnitNew::Initialize() {
    AdUnit::Initialize();
    PubmaticIntegration::SetBidRequestTimeoutRewarded(Identifier());
    // Subscribed before the first load, so that its answer cannot be missed.
    Subscribe(true);
    Load();
}

void MaxAdsRewardedAdUnitNew::Load() {
    Log("Load");
    // Overwrites LOADED too. The status returns to LOADED with the next loaded event, or sooner
    // when IsLoaded finds the SDK ready.
    status = AdStatus::LOADING;
    services.loader->LoadRewardedAd(Identifier());
}

void MaxAdsRewardedAdUnitNew::OnPause(bool isPause) {
    // Acts on the resume only, and asks for no new ad once the daily cap is reached.
    if (!isPause && IsAllowedByDailyCap()) Load();
}

bool MaxAdsRewardedAdUnitNew::IsLoaded() {
    if (!IsAllowedByDailyCap()) return false;
    // The query also repairs the status: an ad the SDK reports ready becomes LOADED here, which
    // matters because Show looks at the status and not at the SDK.
    if (MediationSdk::Sdk().IsRewardedAdReady(Identifier())) {
        status = AdStatus::LOADED;
        return true;
    }
    return status == AdStatus::LOADED;
}

void MaxAdsRewardedAdUnitNew::Show(std::function<void(bool)> onRewardVideoWatched, const std::string& placement) {
    // A caller that queries IsLoaded first gives the status a chance to catch up with the SDK
    // before this test.
    if (status == AdStatus::LOADED && IsAllowedByDailyCap()) {
        _ShowAds(std::move(onRewardVideoWatched), placement);
        return;
    }
    Log("Show, but not ready.");
    if (onRewardVideoWatched) onRewardVideoWatched(false);
    // With the cap reached nothing is loaded, but the popup still appears.
    if (IsAllowedByDailyCap()) Load();
    AdsUtils::ShowPopupAdsNotReady();
}

void MaxAdsRewardedAdUnitNew::_ShowAds(std::function<void(bool)> onRewardVideoWatched, const std::string& placement) {
    // Checked again because the spinner path arrives here after a wait, during which the show
    // count may have changed.
    if (!IsAllowedByDailyCap()) {
        if (onRewardVideoWatched) onRewardVideoWatched(false);
        return;
    }
    Log(fmt::format("Show Rewarded! placement:{} status:{} aftInter:{} aftRew:{} interStat:{}", placement, ToString(status),
                    AdsIntervals::secondsAfterLastAds(), AdsIntervals::secondsAfterRewarded(), InterstitialStatusName()));
    // A request still waiting (its ad never reported back) is answered now, so that it is
    // answered at all; the new request takes its place.
    if (_callback) CallbackCall(false);
    _callback = std::move(onRewardVideoWatched);
    // Clears what the previous ad left behind. After a rewarded view the flag is still true, and
    // without this line a next ad closed early would be answered with true.
    _isReward = false;
    status = AdStatus::SHOWING;
    if (MediationSdk::Sdk().IsRewardedAdReady(Identifier())) {
        // Audio is started again by the hide and display-failure handlers, so it is stopped only
        // when an ad is really handed to the SDK.
        IosCompabilityController::StopAudio();
        MediationSdk::Sdk().ShowRewardedAd(Identifier(), placement.empty() ? std::nullopt : std::optional<std::string>(placement),
                                           std::nullopt);
        return;
    }
    // Not ready at the show: answered now, once; the status stays SHOWING until the next
    // readiness query or load answer.
    CallbackCall(false);
}

void MaxAdsRewardedAdUnitNew::CallbackCall(bool isReward) {
    _isReward = isReward;
    // Moved out before the call, so a callback that requests another ad can store its own without
    // it being wiped here. It also makes a second answer harmless: a hide event after the request
    // was answered finds nothing to run.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(isReward);
    Log(std::string("reward = ") + (isReward ? "True" : "False"));
}

void MaxAdsRewardedAdUnitNew::ShowWithSpinner(std::function<void(bool)> onRewardVideoWatched, bool isForced) {
    Log("Show rewarded with ads-break-popup-spinner o_0");
    if (status == AdStatus::NOT_INITIALIZED) {
        Log("Not initialized!");
        if (onRewardVideoWatched) onRewardVideoWatched(false);
        return;
    }
    if (!IsAllowedByDailyCap()) {
        Log("Not allowed by daily cap");
        if (onRewardVideoWatched) onRewardVideoWatched(false);
        return;
    }
    // The rewarded spinner borrows its ad-break timings from an interstitial preset.
    InterstitialPreset& preset = AdnetworksSettings::i().settings.interstitial.GetPreset("");
    if (status != AdStatus::LOADED && !isForced) return;
    LoadingScreenPopup* popup = LoadingScreenPopup::Find();
    if (!popup) {
        _ShowAds(std::move(onRewardVideoWatched), "");
        return;
    }
    // The popup may call back after the unit is destroyed, so its lambdas test this token before
    // they touch the unit.
    std::weak_ptr<bool> alive = alive_;
    // Shared because both lambdas need the one callback, and moving it into the first would leave
    // the second empty.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onRewardVideoWatched));
    popup->Show(
        this,
        [this, alive, answer] {
            if (!alive.expired()) _ShowAds(*answer, "");
        },
        [this, alive, answer] {
            // Does not need the unit, as the lambda itself holds the callback; only the log line
            // below does.
            if (*answer) (*answer)(false);
            AdsUtils::ShowPopupAdsNotReady();
            if (!alive.expired()) Log("Can't show AFTER spinner");
        },
        &preset._adsBreakTimings);
}

void MaxAdsRewardedAdUnitNew::Dispose() {
    Log("Dispose");
    PubmaticIntegration::OnDestroyClearMaxLocalExtrasIos(Identifier());
    Subscribe(false);
}

void MaxAdsRewardedAdUnitNew::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    status = AdStatus::LOADED;
    Log("OnRewardedAdLoadedEvent");
    loadRetry_.OnLoaded();
}

void MaxAdsRewardedAdUnitNew::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("OnRewardedAdLoadFailedEvent");
    // The retry is given alive_ because its lambda captures the raw this pointer.
    status = AdStatus::NOT_LOADED;
    // At once, as the SDK expects, unless failures keep coming: then spaced out.
    LoadRetry::Schedule(loadRetry_.OnFailed(), alive_, [this] { Load(); });
}

void MaxAdsRewardedAdUnitNew::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("OnRewardedAdDisplayedEvent");
    AdsIntervals::OnRewardedWatch();
    // The ad on screen is used up, so the next one is requested while it still plays. The request
    // stays unanswered until the hide.
    status = AdStatus::NOT_LOADED;
    counterShow->Add();
    Load();
}

void MaxAdsRewardedAdUnitNew::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const ErrorInfo& error,
                                                               const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("OnRewardedAdFailedToDisplayEvent error: " + error.message);
    status = AdStatus::NOT_LOADED;
    // Answered after the status change, so a callback that asks for another ad at once sees
    // NOT_LOADED and not the failed show.
    CallbackCall(false);
    Load();
    IosCompabilityController::StartAudio();
}

void MaxAdsRewardedAdUnitNew::OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    status = AdStatus::NOT_LOADED;
    Log("OnRewardedAdHiddenEvent");
    // With a reward event before the hide this passes true; without one it passes the false set by
    // _ShowAds.
    CallbackCall(_isReward);
    Load();
    IosCompabilityController::StartAudio();
}

void MaxAdsRewardedAdUnitNew::OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("Rewarded clicked.");
    counterClick->Add();
}

void MaxAdsRewardedAdUnitNew::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const Reward&, const AdInfo&) {
    const bool mine = IsMine(adUnitId);
    // Logged before the filter, so the log also shows reward events whose id did not match.
    Log("Rewarded " + adUnitId + "  " + Identifier() + " " + (mine ? "True" : "False"));
    if (!mine) return;
    // Only recorded here; the request is answered when the ad closes.
    _isReward = true;
    counterRewards->Add();
}

}  // namespace OvKit::AdNetworks
