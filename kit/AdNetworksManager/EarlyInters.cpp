/*
 * Asks a server whether to show an early interstitial, counts down a delay and then shows it, each
 * stage handing on to the next. OnRemote starts the request, a yes starts the countdown, Update
 * runs it out into OnTimer, and _ShowInter launches the routine that waits until the ad can be
 * shown. ShowInter is a second way in, with tests of its own. isDataRetrieved_ and
 * _isRequestSended keep OnRemote from asking twice. Start has to run first, since it creates the
 * remote values the other methods read.
 */
#include "kit/AdNetworksManager/EarlyInters.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/EarlyIntersDependencies.h"
#include "kit/AdNetworksManager/EarlyIntersSettings.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace OvKit::AdNetworks {
namespace {

using Deps = EarlyIntersDependencies;

// Runs the member on the service when it is still there.
std::function<void()> While(const std::shared_ptr<EarlyInters*>& self, void (EarlyInters::*method)()) {
    // Only a weak pointer is captured, so a queued callback does not keep self_ alive and does
    // nothing once OnDestroy has reset it.
    std::weak_ptr<EarlyInters*> alive = self;
    return [alive, method] {
        if (auto s = alive.lock()) ((*s)->*method)();
    };
}

}  // namespace

EarlyInters::EarlyInters() : self_(std::make_shared<EarlyInters*>(this)) {}

EarlyInters::~EarlyInters() = default;

// False until Start has created the remote value.
bool EarlyInters::IsEarlyEnabled() { return _earlyIterEnabled && _earlyIterEnabled->Value(); }

int EarlyInters::TimeEarlyDelay() {
    // Before Start the settings' default stands in for the remote delay.
    return _earlyIterDelay ? _earlyIterDelay->Value() : EarlyIntersSettings::i().timeDefault;
}

bool EarlyInters::IsShowByTimer() {
    const int type = _earlyBehaviourType ? _earlyBehaviourType->Value() : 0;
    if (type == 1) return true;
    if (type == 2) return false;
    return EarlyIntersSettings::i().isShowByTimer;
}

bool EarlyInters::IsReadyToShow() { return IsEarlyEnabled() && isEarlySet && isEarlyShow && isTimerDone; }

void EarlyInters::AddAdsAllowChecker(Engine::Delegate<bool()> condition) {
    if (!_isAdsAllowedConditions) _isAdsAllowedConditions.emplace();
    Log("Early allowed delegates - added condition");
    _isAdsAllowedConditions->push_back(std::move(condition));
}

// Removes the first equal entry only, so a condition added twice still applies once afterwards. An
// unknown condition is ignored.
void EarlyInters::RemoveAdsAllowChecker(const Engine::Delegate<bool()>& condition) {
    if (!_isAdsAllowedConditions) return;
    auto& list = *_isAdsAllowedConditions;
    const auto it = std::find(list.begin(), list.end(), condition);
    if (it == list.end()) return;
    Log("Early allowed delegates - removed condition");
    list.erase(it);
}

// All conditions must agree, and the first refusal ends the check. With none registered, or all
// removed again, ads are allowed.
bool EarlyInters::IsAdsAllowed() {
    if (!_isAdsAllowedConditions) return true;
    Log(fmt::format("Early allowed delegates - check conditions count: {}", _isAdsAllowedConditions->size()));
    // A copy: a condition may change the list.
    const std::vector<Engine::Delegate<bool()>> conditions = *_isAdsAllowedConditions;
    for (const auto& condition : conditions)
        if (!condition()) return false;
    return true;
}

EarlyInters::Data EarlyInters::ParseAnswer(const std::string& body) {
    Data data;
    // A failed parse returns a fresh Data, so nothing half-read from the body can count as a yes.
    if (!Engine::JsonUtil::FromJson(body, data, "EarlyInters answer")) return Data{};
    return data;
}

void EarlyInters::Start() {
    isDataRetrieved_ = false;
    _isRequestSended = false;
    _earlyIterEnabled.emplace(EARLY_INTER_ENABLED, true);
    _earlyIterDelay.emplace(EARLY_INTER_DELAY, EarlyIntersSettings::i().timeDefault);
    _earlyBehaviourType.emplace(REMOTE_KEY_IS_FIRE_BY_TIMER, 0);
    FirebaseRemoteConfigController::ExecuteWhenInited(While(self_, &EarlyInters::OnRemote));
    std::weak_ptr<EarlyInters*> alive = self_;
    Coroutines::ActionDelayed(
        [alive] {
            // The service may have been destroyed during the delay, so it is looked up again
            // before subscribing. isSub then tells OnDestroy that there is a subscription to
            // remove.
            auto s = alive.lock();
            if (!s) return;
            EarlyInters* self = *s;
            FirebaseRemoteConfigController::OnDataUpdated().Add(Engine::Action::Bind<&EarlyInters::OnRemote>(self));
            self->isSub = true;
        },
        SUBSCRIBE_DELAY);
}

void EarlyInters::OnRemote() {
    Log(fmt::format("EarlyOnRemote at: {}", Engine::Time::GameTime()));
    if (!IsEarlyEnabled()) {
        Log("Early inter disabled by remote_config");
        isEarlyShow = false;
        // The question is settled as a no without asking the server.
        isEarlySet = true;
        return;
    }
    const int type = _earlyBehaviourType->Value();
    Log(std::string("[*] Remote behaviour is: ") +
        (type == 2 ? "Inter on timer is Disabled" : type == 1 ? "Fire on timer forced" : "Default, no changes"));
    // OnRemote runs on the first configuration and on later updates, so this keeps an update from
    // sending a second request.
    if (_isRequestSended || isDataRetrieved_) {
        Log("Request already sended or data already retrieved");
        return;
    }
    RequestData();
}

void EarlyInters::RequestData() {
    isDataRetrieved_ = false;
    // Set before the waits below, so a configuration update that arrives while the advertising id
    // or consent is still pending does not start another request.
    _isRequestSended = true;
    std::weak_ptr<EarlyInters*> alive = self_;
    Deps::Get().executeOnAdvertisingId([alive] {
        Deps::Get().executeOnConsentReady([alive] {
            if (auto s = alive.lock()) (*s)->SendRequest();
        });
    });
}

void EarlyInters::SendRequest() {
    const Deps& deps = Deps::Get();
    const UrlBuilder::QueryData query = deps.withIdentifiers(
        {{"packageId", Engine::Application::Identifier()}, {"gameVersion", Engine::Application::Version()}});
    const std::string url = UrlBuilder::Build(PATH, query);
    // The query carries identifiers.
    Log("EarlyInters $request: " + url, true);
    std::weak_ptr<EarlyInters*> alive = self_;
    OvWebRequest::Make(
        url,
        [alive](const std::string& body) {
            if (auto s = alive.lock()) (*s)->OnSuccesRetrieve(body);
        },
        [alive] {
            if (auto s = alive.lock()) (*s)->OnFailRetrieve();
        })
        ->WithAuth()
        .Run();
}

void EarlyInters::OnSuccesRetrieve(const std::string& body) {
    Log("Responce from server: " + body);
    const bool show = ParseAnswer(body).show;
    isEarlyShow = show;
    isDataRetrieved_ = true;
    isEarlySet = true;
    _isRequestSended = false;
    // Only a yes starts the countdown, and only once remote configuration is ready, because the
    // delay is read from it.
    if (show) FirebaseRemoteConfigController::ExecuteWhenInited(While(self_, &EarlyInters::StartTimer));
    Log(fmt::format("Show: {}", show), false, true);
}

// A failure counts as a no and also as retrieved: actions waiting on the data can run, and
// OnRemote does not ask again until isDataRetrieved_ is cleared.
void EarlyInters::OnFailRetrieve() {
    Log("Failed to get data from server!", false, true);
    isEarlyShow = false;
    isEarlySet = true;
    isDataRetrieved_ = true;
    _isRequestSended = false;
}

void EarlyInters::StartTimer() {
    // Tested again here because the remote switch may have changed since the request was sent.
    if (!IsEarlyEnabled()) return;
    timer = static_cast<float>(TimeEarlyDelay());
    Log(fmt::format("start timer {}sec...", timer));
    isTimerRun = true;
    isTimerDone = false;
}

// With a delay of 2 and frames of 0.5 s, the fourth frame brings timer to 0 and fires. A delay of
// 0 fires on the first update after StartTimer.
void EarlyInters::Update() {
    if (!isTimerRun) return;
    timer -= Engine::Time::UnscaledDeltaTime();
    if (timer > 0.0f) return;
    // Cleared before OnTimer is called, so each countdown fires once.
    isTimerRun = false;
    isTimerDone = true;
    timer = 0.0f;
    OnTimer();
}

void EarlyInters::OnTimer() {
    if (TimerPaused) {
        // Dropped: nothing fires this countdown again.
        Log("[x] Fire by timer is paused");
        return;
    }
    if (!IsEarlyEnabled()) {
        Log("[x] Early disabled");
        return;
    }
    if (!IsShowByTimer()) {
        Log("[x] Fire by timer is not allowed");
        return;
    }
    if (!IsAdsAllowed()) {
        Log("[x] Fire not allowed by custom condition, wait for changing condition...");
        // The retry comes back through OnTimer and repeats every test, so a pause or a remote
        // switch-off set in the meantime still ends it.
        Coroutines::ActionDelayed(While(self_, &EarlyInters::OnTimer), CUSTOM_CONDITION_RETRY);
        return;
    }
    Log("[!] Show on timer");
    _ShowInter();
}

int EarlyInters::GetAdsShowSessionCounter() const {
    const Deps& deps = Deps::Get();
    // Before ads are initialised the count is taken as 0, which lets _ShowInter start its routine
    // and wait there.
    return deps.isAdsInitialized() ? deps.sessionShowCount() : 0;
}

void EarlyInters::_ShowInter() {
    if (isInterShowedAlready) {
        Log("[X] The Inter is showed already");
        return;
    }
    if (GetAdsShowSessionCounter() > 0) {
        Log("[x] Can't show Inter - other ads is already shown");
        return;
    }
    StartCoroutine(ShowingInter(self_, EarlyIntersSettings::i().interNameToShow));
}

// Waits in turn for ads to be initialised, an interstitial to be loaded and the interval rule to
// allow it, then two frames more. The name is taken by value because the routine outlives the call
// that started it.
Engine::Routine EarlyInters::ShowingInter(std::weak_ptr<EarlyInters*> alive, std::string name) {
    const Deps& deps = Deps::Get();
    const Engine::WaitForSeconds poll{SHOW_POLL_SECONDS, Engine::Clock::Real};
    while (!deps.isAdsInitialized()) co_await poll;
    while (!deps.isInterstitialLoaded()) co_await poll;
    for (;;) {
        auto s = alive.lock();
        if (!s) co_return;
        if (deps.isAllowedByIntervals((*s)->TimeEarlyDelay())) break;
        // Released before suspending; a strong pointer held across the wait would keep the weak
        // ones valid after OnDestroy.
        s.reset();
        co_await poll;
    }
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    auto s = alive.lock();
    if (!s) co_return;
    EarlyInters* self = *s;
    // Counted again because another ad may have been shown while this routine was waiting.
    if (self->GetAdsShowSessionCounter() == 0) {
        Log("[!] Show Inter " + name);
        deps.showInterstitialNoTimers(name, PLACEMENT, [alive] {
            if (auto shown = alive.lock()) (*shown)->isInterShowedAlready = true;
        });
    } else {
        Log("[x] Can't show Inter " + name + " - other inter is already shown");
        // Marks the early interstitial as used up, so later attempts stop at the first test in
        // _ShowInter.
        self->isInterShowedAlready = true;
    }
}

void EarlyInters::ShowInter() {
    Log("Try show by Trigger");
    // Even a manual trigger needs the server's yes and a finished countdown.
    if (!IsReadyToShow()) {
        Log("[x] Fire not allowed - Not ready");
        return;
    }
    if (!IsAdsAllowed()) {
        Log("[x] Fire not allowed by custom condition.");
        return;
    }
    const Deps& deps = Deps::Get();
    // A call this soon after another ad is dropped, not postponed.
    if (deps.secondsAfterLastAds() < TIME_CHECK_AFTER_INTER) {
        Log("Can't show: Just after inter. ");
        return;
    }
    if (deps.secondsAfterRewarded() < TIME_CHECK_AFTER_REWARDED) {
        Log(fmt::format("Can't show: Just after rewarded. Try in {} sec. ", TIME_CHECK_AFTER_REWARDED));
        Coroutines::ActionDelayed(While(self_, &EarlyInters::OnTimer), TIME_CHECK_AFTER_REWARDED);
        return;
    }
    _ShowInter();
}

void EarlyInters::ExecuteOnDataRetrieved(std::function<void()> action) {
    // The queue is made on first use, and its condition reads the static flag, so it needs no
    // pointer to the service.
    if (!_listActions) _listActions = std::make_unique<ConditionWaitActionQueue>([] { return isDataRetrieved_; });
    if (!action) return;
    _listActions->InvokeOnReady(std::move(action));
}

void EarlyInters::OnApplicationFocus(bool focus) {
    if (!focus) {
        closeTime = Engine::Time::UtcNow();
        return;
    }
    if (Engine::Time::GameTime() < FOCUS_MIN_GAME_TIME) return;
    // Without a recorded focus loss there is nothing to measure. The limit is 30 * 60 = 1800
    // seconds, and an absence of exactly that length does not yet count.
    if (!closeTime || Engine::Time::UtcNow().SecondsSince(*closeTime) <= FOCUS_RESET_MINUTES * 60.0) return;
    isEarlySet = false;
    // Clearing this lets OnRemote get past its guard and ask the server again.
    isDataRetrieved_ = false;
    FirebaseRemoteConfigController::ExecuteWhenInited(While(self_, &EarlyInters::OnRemote));
}

void EarlyInters::OnDestroy() {
    if (isSub) FirebaseRemoteConfigController::OnDataUpdated().Remove(Engine::Action::Bind<&EarlyInters::OnRemote>(this));
    isSub = false;
    // Expires every weak copy, so delayed actions and web answers still on their way find no
    // service and return.
    self_.reset();
}

void EarlyInters::Log(const std::string& msg, bool isSensitive, bool isForced) {
    OvLogger::Log("[EarlyInters]: " + msg, isSensitive, isForced);
}

}  // namespace OvKit::AdNetworks
