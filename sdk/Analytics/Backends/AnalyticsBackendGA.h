#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameAnalytics/GameAnalyticsTypes.h"
#include "sdk/Analytics/Backends/AnalyticsBackendWithBuffer.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace MorvaneSDK::Analytics {

// A progression event kept until the back-end is initialised.
struct LevelProgressioEventData {
    Platform::GameAnalytics::GAProgressionStatus status = Platform::GameAnalytics::GAProgressionStatus::Undefined;
    std::string progression01;
    std::string progression02;
    std::string progression03;
};

// The back-end over the game-analytics SDK: the tracker's operations become design and
// progression events, three remote values become the SDK's custom dimensions, and the SDK's
// advertising-id tracking follows the user's consent (off while none is set). Design and
// progression events and user properties that arrive before Init are kept and replayed by Init,
// design events first; resource events and the external user id are dropped until then.
// Level indexes and game counts above the caps are not sent. Main thread only.
class AnalyticsBackendGA final : public AnalyticsBackendWithBuffer {
public:
    static constexpr int MAX_LEVELS_TO_TRACK = 1000;
    static constexpr int MAX_GAMES_TO_TRACK = 1000;

    AnalyticsBackendGA();

    // A second call logs an error and does nothing else.
    void Init() override;
    void GameLoaded() override;
    void UIClick(const std::string& name) override;
    void TutorialStepStart(const std::string& stepName, Difficulty difficulty) override;
    void TutorialStepComplete(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec) override;
    void TutorialSkipped(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec) override;
    void TutorialComplete(Difficulty difficulty) override;
    void LevelStart(std::int32_t levelIdx, bool isBoss) override;
    void LevelComplete(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) override;
    void LevelFailed(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) override;
    void GameStart(std::int32_t totalGamesPlayed, Difficulty difficulty) override;
    void GameFail(std::int32_t score, bool isHighScore, std::int32_t totalGamesPlayed, Difficulty difficulty,
                  std::int32_t timeSpendInSec) override;
    void GameComplete(std::int32_t score, bool isHighScore, std::int32_t totalGamesPlayed, Difficulty difficulty,
                      std::int32_t timeSpendInSec) override;
    void CustomEventInt(const std::string& eventName, std::int32_t value) override;
    void CustomEventString(const std::string& eventName, const std::string& value) override;
    void CustomEvent(const std::string& eventName) override;
    void CustomProgressionStart(const std::string& progression01, const std::string& progression02,
                                const std::string& progression03) override;
    void CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                   const std::string& progression03) override;
    void CustomDesignEvent(const std::string& eventName, const std::string& subDomain01, const std::string& subDomain02,
                           const std::string& subDomain03) override;
    // A design event "user:" + name + ":" + value once initialised; kept until then.
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    // The SDK's external user id once initialised; before that it has no effect.
    void SetKRUserId(const std::string& userId) override;

    // A design event with the properties as its own fields.
    void LogEvent(const std::string& eventStr, const std::optional<EventProperties>& properties) override;
    void LogProgressionEvent(Platform::GameAnalytics::GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03);
    // Dropped before Init.
    void LogResourceEvent(Platform::GameAnalytics::GAResourceFlowType flowType, const std::string& currency,
                          float amount, const std::string& itemType, const std::string& itemId);
    // Advertising-id tracking on only when consent is set and the rewards platform's own use is
    // consented to.
    void SetGameAnalyticsPrivacy();

    bool IsInited() const { return inited; }
    std::size_t BufferedProgressionCount() const { return progressionEventBuffer.size(); }

    // "Tutorial_" + stepName, then "_" + the difficulty unless None, then "_" + bucket + "sec"
    // when the time is above 0 (the bucket counts minutes; see ClampTimeInSeconds).
    std::string FormatTutorialProgression(const std::string& stepName, Difficulty difficulty,
                                          std::int32_t timeSpendInSec);
    // "Game_<difficulty>_<n>", or "Game_<n>" for None.
    static std::string FormatGameProgressStep(std::int32_t totalGamesPlayed, Difficulty difficulty);
    // "Game_<difficulty>_<bucket>min", or "Game_<bucket>min" for None.
    static std::string FormatGameTimeSpend(std::int32_t timeSpendInSec, Difficulty difficulty);
    // 1 below 120 s; otherwise the whole minutes rounded up to a multiple of 5.
    static std::int32_t ClampTimeInSeconds(std::int32_t timeSpendInSec);

protected:
    // The base's replay (user properties, then design events), then the kept progression events.
    void FlushData() override;

private:
    void GameResult(Platform::GameAnalytics::GAProgressionStatus status, std::int32_t totalGamesPlayed,
                    Difficulty difficulty, std::int32_t timeSpendInSec);
    void TutorialResult(Platform::GameAnalytics::GAProgressionStatus status, const std::string& stepName,
                        Difficulty difficulty, std::int32_t timeSpendInSec);

    std::vector<LevelProgressioEventData> progressionEventBuffer;
    RemoteConfig::FirebaseRemoteCachedValue<std::string> gameAnalyticsDimension01{"game_analytics_custom_dimension_01",
                                                                                   ""};
    RemoteConfig::FirebaseRemoteCachedValue<std::string> gameAnalyticsDimension02{"game_analytics_custom_dimension_02",
                                                                                   ""};
    RemoteConfig::FirebaseRemoteCachedValue<std::string> gameAnalyticsDimension03{"game_analytics_custom_dimension_03",
                                                                                   ""};
    std::string _stringBuilder;
    bool inited = false;
    // Callbacks handed to the consent bridge hold this weakly: they do nothing once the back-end
    // is gone.
    std::shared_ptr<AnalyticsBackendGA*> self_;
};

}  // namespace MorvaneSDK::Analytics
