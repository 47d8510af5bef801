#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Analytics/Backends/AnalyticsBackendBase.h"
#include "sdk/Analytics/Difficulty.h"
#include "sdk/Analytics/PlayerStatsController.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"
#include "sdk/Runtime/Utils/SingletonWithUpdate.h"

namespace MorvaneSDK::Analytics {

// The system's analytics facade: each operation goes, in list order, to every back-end the
// tracker holds. Init makes the list once per process: the app-services back-end, then the
// game-analytics back-end when the remote switch "game_analytics_enabled" is on at that moment.
// Until Init the list is empty and an event reaches nobody; it is not kept. The tracker also
// keeps the player statistics, counting a session at Init and the games of the game-result
// operations.
//
// The tracker makes itself through its own Instance, outside the update relay of its base: it
// receives no frame calls. Nothing is caught: a back-end that throws ends that event's delivery
// and the exception reaches the caller. Main thread only; the tracker lives until the process
// ends.
class MorvaneEventTracker final : public Utils::SingletonWithUpdate<MorvaneEventTracker> {
public:
    // The one tracker, made by the first call.
    static MorvaneEventTracker& Instance();
    // Tests: forgets the tracker and its back-ends (references taken earlier dangle); the next
    // call makes a new one.
    static void ResetInstance();

    // Only the first call of the process acts; a later one is logged and changes nothing, so a
    // second starter (the boot scene and the SDK app object) never doubles the back-ends.
    static void Init();
    static void GameLoaded();
    static void UIClick(const std::string& name);
    static void CustomEvent(const std::string& eventName);
    static void CustomEventInt(const std::string& eventName, std::int32_t value);
    static void CustomEventString(const std::string& eventName, const std::string& value);
    static void CustomDesignEvent(const std::string& eventName, const std::string& subDomain01,
                                  const std::string& subDomain02, const std::string& subDomain03);
    // Every back-end's progression start with (stepName, "", "").
    static void CustomProgressionStart(const std::string& stepName);
    static void CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                          const std::string& progression03);
    static void CustomProgressionFail(const std::string& progression01, const std::string& progression02,
                                      const std::string& progression03);
    static void TutorialStepStart(const std::string& stepName, Difficulty difficulty);
    static void TutorialStepComplete(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec);
    static void TutorialSkipped(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec);
    static void TutorialComplete(Difficulty difficulty);
    static void LevelStart(std::int32_t levelIdx, bool isBoss);
    static void LevelComplete(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars);
    static void LevelFailed(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars);
    // The game-result operations count the game in the statistics first and pass the
    // difficulty's new started, failed or completed count on as totalGamesPlayed.
    static void GameStart(Difficulty difficulty);
    static void GameFail(std::int32_t score, bool isHighScore, Difficulty difficulty, std::int32_t timeSpendInSec);
    static void GameComplete(std::int32_t score, bool isHighScore, Difficulty difficulty, std::int32_t timeSpendInSec);
    static void CurrencyAdd(const std::string& typeId, std::int32_t num, const std::string& reason);
    static void CurrencySpent(const std::string& typeId, std::int32_t num, const std::string& reason);
    static void ScreenOpened(const std::string& screenName);
    static void SetUserProperty(const std::string& propertyName, const std::string& value);
    // An identifier: never log it in the clear.
    static void SetKRUserId(const std::string& value);
    static void SetChallengeScoreLimit(std::int32_t value);
    static void ReportScore(std::int32_t score, bool sendImmediately);

    bool IsInitialized() const { return initialized; }
    std::size_t BackendCount() const { return backends.size(); }
    // The back-end at that place of the list; nullptr past its end.
    AnalyticsBackendBase* Backend(std::size_t index) const {
        return index < backends.size() ? backends[index].get() : nullptr;
    }
    PlayerStatsController& Stats() { return stats; }

protected:
    // The per-frame hook: the session length and every back-end's Update. Nothing drives it.
    void OnUpdate() override;

private:
    friend class Utils::SingletonWithUpdate<MorvaneEventTracker>;
    MorvaneEventTracker() = default;

    void _Init();
    void _GameLoaded();
    void _UIClick(const std::string& name);
    void _CustomEvent(const std::string& eventName);
    void _CustomEventInt(const std::string& eventName, std::int32_t value);
    void _CustomEventString(const std::string& eventName, const std::string& value);
    void _CustomDesignEvent(const std::string& eventName, const std::string& subDomain01,
                            const std::string& subDomain02, const std::string& subDomain03);
    void _CustomProgressionStart(const std::string& stepName);
    void _CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                    const std::string& progression03);
    void _CustomProgressionFail(const std::string& progression01, const std::string& progression02,
                                const std::string& progression03);
    void _TutorialStepStart(const std::string& stepName, Difficulty difficulty);
    void _TutorialStepComplete(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec);
    void _TutorialStepSkipped(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec);
    void _TutorialComplete(Difficulty difficulty);
    void _LevelStart(std::int32_t levelIdx, bool isBoss);
    void _LevelComplete(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars);
    void _LevelFailed(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars);
    void _GameStart(Difficulty difficulty);
    void _GameFail(std::int32_t score, bool isHighScore, Difficulty difficulty, std::int32_t timeSpendInSec);
    void _GameComplete(std::int32_t score, bool isHighScore, Difficulty difficulty, std::int32_t timeSpendInSec);
    void _CurrencyAdd(const std::string& typeId, std::int32_t num, const std::string& reason);
    void _CurrencySpent(const std::string& typeId, std::int32_t num, const std::string& reason);
    void _ScreenOpened(const std::string& screenName);
    void _SetUserProperty(const std::string& propertyName, const std::string& value);
    void _SetKRUserId(const std::string& value);
    void _SetChallengeScoreLimit(std::int32_t value);
    void _ReportScore(std::int32_t score, bool sendImmediately);

    // Calls the operation on every back-end in list order; before Init, reports once that events
    // are dropped.
    template <class Call>
    void ForEachBackend(const char* what, Call call);

    static std::unique_ptr<MorvaneEventTracker>& _instance();
    std::vector<std::unique_ptr<AnalyticsBackendBase>> backends;
    PlayerStatsController stats;
    RemoteConfig::FirebaseRemoteCachedValue<bool> isGameAnalyticsEnabled{"game_analytics_enabled", false};
    // Read by nothing.
    RemoteConfig::FirebaseRemoteCachedValue<bool> isAmplitudeEnabled{"amplitude_enabled", false};
    bool initialized = false;
    bool initCalled_ = false;
    bool droppedReported_ = false;
};

}  // namespace MorvaneSDK::Analytics
