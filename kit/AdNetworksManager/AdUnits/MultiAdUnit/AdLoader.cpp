/*
 * Works through a linked list of ad units, where a call to one loader's Load or Show can travel
 * down through nextLoader. Load marks the loader as busy, arms two delayed checks and asks the
 * shared ads loader for an ad; SDK events later clear the busy flag and adjust the failure count.
 * isWaitToTriggerNext lets one load request start the next loader once, whether the timed check or
 * a failure gets there first. Delayed checks and network waits go through While, so they end
 * quietly when the loader is gone.
 */
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/AdLoader.h"

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdUnits/IAdsLoader.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/WaterfallServices.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/PubmaticIntegration.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvNetworking.h"
#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {
namespace {

using Platform::AdMediation::AdFormatCallbacks;
using Platform::AdMediation::AdInfo;
using Platform::AdMediation::ErrorCode;
using Platform::AdMediation::ErrorInfo;
using Platform::AdMediation::MediationSdk;

// Other ad types have no events here, so Subscribe and Unsubscribe do nothing for them.
AdFormatCallbacks* EventsOf(AdUnitType type) {
    if (type == AdUnitType::interstitial) return &MediationSdk::Callbacks().Interstitial;
    if (type == AdUnitType::rewarded_video) return &MediationSdk::Callbacks().Rewarded;
    return nullptr;
}

// Runs the member on the loader while it exists.
std::function<void()> While(const std::shared_ptr<AdLoader*>& self, std::function<void(AdLoader&)> call) {
    // self_ is held by the loader alone, so the lock fails as soon as the loader is destroyed and
    // the call is dropped.
    std::weak_ptr<AdLoader*> alive = self;
    return [alive, call = std::move(call)] {
        if (auto s = alive.lock()) call(**s);
    };
}

}  // namespace

AdLoader::AdLoader(std::string identifier, AdUnitType aType, AdLoader* next, std::function<void()> onLoadFailCallback,
                   std::function<void()> onShowFailCallback)
    : adType(aType),
      nextLoader(next),
      onShowFail(std::move(onShowFailCallback)),
      onLoadFail(std::move(onLoadFailCallback)),
      identifier_(std::move(identifier)),
      self_(std::make_shared<AdLoader*>(this)) {
    Log("Initialize");
    // Both values must exist before any load, since IsDisabled and the timers dereference them
    // without a check.
    if (!TimeWaitLoadNext) TimeWaitLoadNext.emplace("adloader_time_wait_load", 4.0f);
    if (!RetriesLimit) RetriesLimit.emplace("adloader_retries_limit", 3);
    Log("Subscrive events.");
    Subscribe();
    PubmaticIntegration::SetBidRequestTimeoutInter(identifier_);
    ReEnable();
}

AdLoader::~AdLoader() { Unsubscribe(); }

// With a limit of 3, counts 0 to 2 still load and the third failure in a row disables the loader.
// The limit is read at each call, so a changed value applies at once.
bool AdLoader::IsDisabled() const { return counterFails >= RetriesLimit->Value(); }

bool AdLoader::IsLoaded() const {
    if (adType == AdUnitType::rewarded_video) return MediationSdk::Sdk().IsRewardedAdReady(identifier_);
    // While ads are not allowed, an interstitial counts as not loaded even if the SDK holds one.
    // Rewarded ads skip that condition.
    if (adType == AdUnitType::interstitial)
        return WaterfallServices::Get().isAdsAllowed() && MediationSdk::Sdk().IsInterstitialReady(identifier_);
    return false;
}

double AdLoader::LoadingTime() const {
    // The start time stays set after a load ends, so the busy flag is what brings the result back
    // to 0.
    if (!isLoading_ || !loadStartedTime) return 0.0;
    return Engine::Time::UtcNow().SecondsSince(*loadStartedTime);
}

void AdLoader::ReEnable() {
    Log("Enable. Reset counterFails");
    counterFails = 0;
}

void AdLoader::Load() {
    if (isLoading_) {
        // The SDK may have the ad ready while the flag is still set; the flag is then dropped and
        // the request ends below as already loaded.
        if (IsLoaded()) {
            isLoading_ = false;
        } else {
            Log(fmt::format("Already loading (for {} sec). Keep waiting.", LoadingTime()));
            // A repeated request arms both checks anew. If a load starts at 0 s and Load is called
            // again at 10 s, the check due at 15 s finds an old stamp and the one at 25 s counts.
            _SetLoadNext();
            return;
        }
    }
    if (IsLoaded()) {
        Log("Already loaded and ready.");
        return;
    }
    if (IsDisabled()) {
        Log("loader disabled");
        // A disabled loader passes the request on, so it does not block the units behind it.
        if (nextLoader) {
            Log("load next... ");
            nextLoader->Load();
        }
        if (onLoadFail) onLoadFail();
        return;
    }
    if (OvNetworking::isInternetConnectionAvailable()) {
        Log("Load...");
        _SetLoadNext();
        loadStartedTime = Engine::Time::UtcNow();
        // Set before the SDK is asked, so an answer that arrives during the call clears the flag
        // instead of being overwritten by it.
        isLoading_ = true;
        _LoadUnit();
        return;
    }
    Log("Can't start loading due to no internet connection available - wait for internet available and load again.");
    // One wait at a time; a second would call Load twice when the network returns.
    if (!_isWaitingInternet) WaitInternetConnection();
}

void AdLoader::_SetLoadNext() {
    // Opens the single handover to the next loader for this request.
    isWaitToTriggerNext = true;
    if (nextLoader)
        Coroutines::ActionDelayed(While(self_, [](AdLoader& l) { l._CheckLoadNext(); }), TimeWaitLoadNext->Value());
    // The stamp marks the newest request, which lets the delayed check recognise that it belongs
    // to an older one.
    loadingTimestamp = Engine::Time::UtcNow().ticks;
    const std::int64_t stamp = loadingTimestamp;
    Coroutines::ActionDelayed(While(self_, [stamp](AdLoader& l) { l._CheckLoadTriggerAgain(stamp); }),
                              LoadingTimeoutCallAgain);
}

void AdLoader::_CheckLoadNext() {
    // Already closed when the load failed earlier and the next loader was asked then.
    if (!isWaitToTriggerNext) return;
    const bool loaded = IsLoaded();
    const bool notLoaded = isLoading_ || !loaded;
    Log(fmt::format("... after {} sec is {} (loaded:{}, loading:{}).", TimeWaitLoadNext->Value(),
                    notLoaded ? "not loaded." : "loaded sucessfully.", loaded, isLoading_));
    if (!notLoaded) return;
    Log(" ...Load next.");
    // Closed before the handover. If the next loader starts at 4 s and this load fails at 6 s, the
    // failure is counted but the next loader is not asked again.
    isWaitToTriggerNext = false;
    if (nextLoader) nextLoader->Load();
}

void AdLoader::_CheckLoadTriggerAgain(std::int64_t calledWithTimestamp) {
    if (calledWithTimestamp != loadingTimestamp) {
        Log(fmt::format("loadingTimestamp {} != calledWithTimestamp {}", loadingTimestamp, calledWithTimestamp));
        return;
    }
    if (!isLoading_) {
        Log("no loading");
        return;
    }
    if (IsLoaded()) return;
    Log("Loading is too long, trying to call loading again");
    // Arms no new check and keeps the start time, so a request is repeated at most once and
    // LoadingTime still counts from the first attempt.
    _LoadUnit();
}

void AdLoader::_LoadUnit() {
    // Tested again because the repeat comes seconds after Load, and the failure count may have
    // reached the limit meanwhile.
    if (IsDisabled()) {
        Log("// Can't load - ad loader disabled");
        return;
    }
    IAdsLoader* loader = WaterfallServices::Get().loader();
    if (!loader) {
        Log("no ads loader");
        return;
    }
    if (adType == AdUnitType::interstitial) {
        loader->LoadInterstitial(identifier_);
    } else if (adType == AdUnitType::rewarded_video) {
        loader->LoadRewardedAd(identifier_);
    }
}

void AdLoader::WaitInternetConnection() {
    _isWaitingInternet = true;
    OvNetworking::WaitInternetConnection(While(self_, [](AdLoader& l) { l.OnConnectionRestored(); }));
}

void AdLoader::OnConnectionRestored() {
    Log("Connection restored!");
    // Cleared before the load, so that Load can start a new wait if the connection is already lost
    // again.
    _isWaitingInternet = false;
    Load();
}

bool AdLoader::IsMine(const std::string& adUnitId) const {
    // An empty identifier would be found in every id, so it is ruled out first.
    return !identifier_.empty() && adUnitId.find(identifier_) != std::string::npos;
}

void AdLoader::OnLoaded(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    // Logged before the busy flag is cleared, because LoadingTime gives 0 afterwards.
    Log(fmt::format("Loaded OK! [load time: {}]", LoadingTime()));
    counterFails = 0;
    isLoading_ = false;
}

void AdLoader::OnLoadFailed(const std::string& adUnitId, const ErrorInfo& error) {
    if (!IsMine(adUnitId)) return;
    Log(fmt::format("Failed to load: code={} | message={} | medCode={} | medMessg={}", static_cast<int>(error.code),
                    error.message, error.mediatedNetworkErrorCode, error.mediatedNetworkErrorMessage));
    // Cleared on the connection path as well; otherwise the load after the reconnect would be
    // taken for one still running.
    isLoading_ = false;
    // A network error that mentions a timeout is treated as a connection failure even when the
    // device reports being online. The handover flag stays set on this path, so a timeout at 2 s
    // still lets the check at 4 s start the next loader.
    const bool timeout = error.code == ErrorCode::NetworkError && error.message.find("timeout") != std::string::npos;
    if (timeout || !OvNetworking::isInternetConnectionAvailable()) {
        // Not counted, and the next loader is not asked: this one loads again once online.
        Log("$Load failed due to connection issues - try to load again.");
        if (!_isWaitingInternet) WaitInternetConnection();
        return;
    }
    ++counterFails;
    Log(fmt::format("Load failed! FailCounter={}", counterFails));
    if (IsDisabled()) Log(fmt::format("Too much fails: {} / {} - it's disabled now", counterFails, RetriesLimit->Value()));
    // Skipped when the timed check has already started the next loader.
    if (nextLoader && isWaitToTriggerNext) {
        Log("Load next...");
        nextLoader->Load();
    }
    if (onLoadFail) {
        Log("It's the last unit - call fail callback ");
        onLoadFail();
    }
    // Closes the handover, so a timed check still pending does nothing.
    isWaitToTriggerNext = false;
}

void AdLoader::OnDisplayFailed(const std::string& adUnitId, const ErrorInfo&, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    isLoading_ = false;
    // Display failures share the count with load failures, so a unit that loads but cannot show is
    // also disabled in time.
    ++counterFails;
    Log("> Failed to display!");
    if (onShowFail) onShowFail();
    // The next loader takes over the same show, with the placement that Show remembered.
    if (nextLoader) nextLoader->Show(_lastUsedPlacements);
}

void AdLoader::OnDisplayed(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    // A display ends the run of failures: with a limit of 3, two failures followed by a display
    // leave room for three more.
    counterFails = 0;
    Log("> Displayed!");
    isLoading_ = false;
}

void AdLoader::OnHidden(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    counterFails = 0;
    Log("> Hidden.");
    isLoading_ = false;
}

void AdLoader::Show(const std::string& placements) {
    if (IsLoaded()) {
        // Stored before the SDK is called, since OnDisplayFailed reads it to pass the show on.
        _lastUsedPlacements = placements;
        Log("Show ads, placement = " + placements);
        MediationSdk::Sdk().ShowInterstitial(identifier_, placements, std::nullopt);
        return;
    }
    Log(std::string("Not ready to show: ") + (nextLoader ? "try show next" : "it's a last unit") + ",  " +
        (onLoadFail ? "invoke callback" : ""));
    // Goes down the list until a loader has an ad ready or no next loader is left.
    if (nextLoader) nextLoader->Show(placements);
    if (onShowFail) onShowFail();
}

void AdLoader::Dispose() {
    Log("Dispose");
    PubmaticIntegration::OnDestroyClearMaxLocalExtrasIos(identifier_);
    Log("Unsubscrive events.");
    // The destructor unsubscribes again, which subscribed_ turns into a no-op.
    Unsubscribe();
}

void AdLoader::Subscribe() {
    AdFormatCallbacks* events = EventsOf(adType);
    if (!events || subscribed_) return;
    subscribed_ = true;
    // The events keep the raw this pointer, so each handler added here must also be removed in
    // Unsubscribe before the loader goes.
    events->OnAdLoadedEvent.Add(decltype(events->OnAdLoadedEvent)::Callback::Bind<&AdLoader::OnLoaded>(this));
    events->OnAdLoadFailedEvent.Add(decltype(events->OnAdLoadFailedEvent)::Callback::Bind<&AdLoader::OnLoadFailed>(this));
    events->OnAdDisplayFailedEvent.Add(
        decltype(events->OnAdDisplayFailedEvent)::Callback::Bind<&AdLoader::OnDisplayFailed>(this));
    events->OnAdDisplayedEvent.Add(decltype(events->OnAdDisplayedEvent)::Callback::Bind<&AdLoader::OnDisplayed>(this));
    events->OnAdHiddenEvent.Add(decltype(events->OnAdHiddenEvent)::Callback::Bind<&AdLoader::OnHidden>(this));
}

void AdLoader::Unsubscribe() {
    AdFormatCallbacks* events = EventsOf(adType);
    if (!events || !subscribed_) return;
    subscribed_ = false;
    // Built from the same method and object as in Subscribe, which is how the event finds the
    // handler to remove.
    events->OnAdLoadedEvent.Remove(decltype(events->OnAdLoadedEvent)::Callback::Bind<&AdLoader::OnLoaded>(this));
    events->OnAdLoadFailedEvent.Remove(
        decltype(events->OnAdLoadFailedEvent)::Callback::Bind<&AdLoader::OnLoadFailed>(this));
    events->OnAdDisplayFailedEvent.Remove(
        decltype(events->OnAdDisplayFailedEvent)::Callback::Bind<&AdLoader::OnDisplayFailed>(this));
    events->OnAdDisplayedEvent.Remove(decltype(events->OnAdDisplayedEvent)::Callback::Bind<&AdLoader::OnDisplayed>(this));
    events->OnAdHiddenEvent.Remove(decltype(events->OnAdHiddenEvent)::Callback::Bind<&AdLoader::OnHidden>(this));
}

void AdLoader::Log(const std::string& msg, bool isSensitive) const {
    OvLogger::Log(std::string("AdLoader ") + ToString(adType) + " " + identifier_ + ": " + msg, isSensitive);
}

}  // namespace OvKit::AdNetworks
