#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routines/Routine.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {
class ConditionWaitActionQueue;
}

namespace OvKit::AdNetworks {

// Shows one interstitial early in a run when the rewards platform says so. Once remote
// configuration is in, it asks "get/shouldShowEarlyInterstitial"; on a yes it counts the remote
// delay down in unscaled time (the countdown runs while the game clock is stopped and whether or
// not TimerPaused is set). When it runs out the interstitial is shown with the placement
// "earlyInter", unless an interstitial or rewarded video was already shown in the app session.
// A countdown that runs out while TimerPaused is set is dropped for good. At most one early
// interstitial per process. Main thread only.
class EarlyInters final : public SingletonMonoless<EarlyInters> {
    friend class OvKit::SingletonMonoless<EarlyInters>;

public:
    static constexpr const char* EARLY_INTER_ENABLED = "early_inter";
    static constexpr const char* EARLY_INTER_DELAY = "early_interstitial_delay";
    static constexpr const char* REMOTE_KEY_IS_FIRE_BY_TIMER = "early_behaviour_type";
    static constexpr const char* PATH = "get/shouldShowEarlyInterstitial";
    static constexpr const char* PLACEMENT = "earlyInter";
    // Seconds of game time.
    static constexpr float TIME_CHECK_AFTER_INTER = 2.0f;
    static constexpr float TIME_CHECK_AFTER_REWARDED = 2.0f;
    static constexpr float SUBSCRIBE_DELAY = 5.0f;
    static constexpr float CUSTOM_CONDITION_RETRY = 1.0f;
    // Seconds of real time between two tests of the show routine.
    static constexpr float SHOW_POLL_SECONDS = 0.1f;
    // Seconds of game time since start before a focus return can ask the server again.
    static constexpr double FOCUS_MIN_GAME_TIME = 7.0;
    // Minutes away after which a focus return asks the server again.
    static constexpr double FOCUS_RESET_MINUTES = 30.0;

    // The answer of the server.
    struct Data {
        bool show = false;
        ENGINE_JSON_RECORD(Data, show)
    };

    // Set by the game while the one-more-chance screen shows and during the tutorial's last step,
    // and by the rewards add-on's booster offer.
    bool TimerPaused = false;

    bool IsEarlyEnabled();
    int TimeEarlyDelay();
    // "early_behaviour_type" 1: true, 2: false, else the settings' isShowByTimer.
    bool IsShowByTimer();
    bool IsReadyToShow();
    bool IsInterShowedlready() const { return isInterShowedAlready; }
    static bool IsDataRetrieved() { return isDataRetrieved_; }
    static void SetIsDataRetrieved(bool value) { isDataRetrieved_ = value; }
    static bool IsHasKindral() { return isDataRetrieved_; }

    void AddAdsAllowChecker(Engine::Delegate<bool()> condition);
    void RemoveAdsAllowChecker(const Engine::Delegate<bool()>& condition);
    bool IsAdsAllowed();

    // The trigger path; nothing in the game calls it.
    void ShowInter();
    void ExecuteOnDataRetrieved(std::function<void()> action);

    // The countdown: seconds left (unscaled), running, run out.
    float Timer() const { return timer; }
    bool IsTimerRun() const { return isTimerRun; }
    bool IsTimerDone() const { return isTimerDone; }
    bool IsEarlySet() const { return isEarlySet; }
    bool IsEarlyShow() const { return isEarlyShow; }
    bool IsRequestPending() const { return _isRequestSended; }

    // Parses the server's body; anything unreadable is a no.
    static Data ParseAnswer(const std::string& body);

    static void Log(const std::string& msg, bool isSensitive = false, bool isForced = false);

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

private:
    EarlyInters();
    ~EarlyInters() override;

    void OnRemote();
    void RequestData();
    void SendRequest();
    void OnSuccesRetrieve(const std::string& body);
    void OnFailRetrieve();
    void StartTimer();
    void OnTimer();
    void _ShowInter();
    int GetAdsShowSessionCounter() const;
    // Polls in steps of SHOW_POLL_SECONDS of real time; ends quietly when the service is gone.
    static Engine::Routine ShowingInter(std::weak_ptr<EarlyInters*> alive, std::string name);

    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> _earlyIterEnabled;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _earlyIterDelay;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _earlyBehaviourType;
    float timer = 0.0f;
    bool isTimerRun = false;
    bool isTimerDone = false;
    bool isEarlySet = false;
    bool isEarlyShow = false;
    bool isInterShowedAlready = false;
    std::optional<Engine::DateTime> closeTime;
    bool isSub = false;
    bool _isRequestSended = false;
    std::optional<std::vector<Engine::Delegate<bool()>>> _isAdsAllowedConditions;
    std::unique_ptr<ConditionWaitActionQueue> _listActions;
    // Delayed actions and answers hold a weak copy, so none reaches a service that is gone.
    std::shared_ptr<EarlyInters*> self_;

    static inline bool isDataRetrieved_ = false;
};

}  // namespace OvKit::AdNetworks
