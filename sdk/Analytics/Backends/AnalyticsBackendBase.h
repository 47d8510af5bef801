#pragma once

#include <cstdint>
#include <string>

#include "sdk/Analytics/Difficulty.h"

namespace MorvaneSDK::Analytics {

// One analytics back-end behind the event tracker: it receives every tracker operation and acts
// on the ones it overrides; all but Init do nothing here. Times are whole seconds; timeDelta is
// seconds of frame time. Main thread only.
class AnalyticsBackendBase {
public:
    virtual ~AnalyticsBackendBase() = default;

    virtual void Update(float /*timeDelta*/) {}
    virtual void Init() = 0;
    virtual void GameLoaded() {}
    virtual void UIClick(const std::string& /*name*/) {}
    virtual void TutorialStepStart(const std::string& /*stepName*/, Difficulty /*difficulty*/) {}
    virtual void TutorialStepComplete(const std::string& /*stepName*/, Difficulty /*difficulty*/,
                                      std::int32_t /*timeSpendInSec*/) {}
    virtual void TutorialSkipped(const std::string& /*stepName*/, Difficulty /*difficulty*/,
                                 std::int32_t /*timeSpendInSec*/) {}
    virtual void TutorialComplete(Difficulty /*difficulty*/) {}
    virtual void CurrencyAdd(const std::string& /*typeId*/, std::int32_t /*num*/, const std::string& /*reason*/) {}
    virtual void CurrencySpent(const std::string& /*typeId*/, std::int32_t /*num*/, const std::string& /*reason*/) {}
    virtual void LevelStart(std::int32_t /*levelIdx*/, bool /*isBoss*/) {}
    virtual void LevelComplete(std::int32_t /*levelIdx*/, bool /*isBoss*/, std::int32_t /*score*/,
                               std::int32_t /*stars*/) {}
    virtual void LevelFailed(std::int32_t /*levelIdx*/, bool /*isBoss*/, std::int32_t /*score*/,
                             std::int32_t /*stars*/) {}
    virtual void GameStart(std::int32_t /*totalGamesPlayed*/, Difficulty /*difficulty*/) {}
    virtual void GameFail(std::int32_t /*score*/, bool /*isHighScore*/, std::int32_t /*totalGamesPlayed*/,
                          Difficulty /*difficulty*/, std::int32_t /*timeSpendInSec*/) {}
    virtual void GameComplete(std::int32_t /*score*/, bool /*isHighScore*/, std::int32_t /*totalGamesPlayed*/,
                              Difficulty /*difficulty*/, std::int32_t /*timeSpendInSec*/) {}
    virtual void ScreenOpened(const std::string& /*screenName*/) {}
    virtual void CustomEventInt(const std::string& /*eventName*/, std::int32_t /*value*/) {}
    virtual void CustomEventString(const std::string& /*eventName*/, const std::string& /*value*/) {}
    virtual void CustomEvent(const std::string& /*eventName*/) {}
    virtual void CustomProgressionFail(const std::string& /*progression01*/, const std::string& /*progression02*/,
                                       const std::string& /*progression03*/) {}
    virtual void CustomProgressionStart(const std::string& /*progression01*/, const std::string& /*progression02*/,
                                        const std::string& /*progression03*/) {}
    virtual void CustomProgressionComplete(const std::string& /*progression01*/, const std::string& /*progression02*/,
                                           const std::string& /*progression03*/) {}
    virtual void CustomDesignEvent(const std::string& /*eventName*/, const std::string& /*subDomain01*/,
                                   const std::string& /*subDomain02*/, const std::string& /*subDomain03*/) {}
    virtual void SetUserProperty(const std::string& /*propertyName*/, const std::string& /*value*/) {}
    // An identifier: never log it in the clear.
    virtual void SetKRUserId(const std::string& /*userId*/) {}
    virtual void SetChallengeScoreLimit(std::int32_t /*limit*/) {}
    virtual void ReportScore(std::int32_t /*score*/, bool /*sendImmediately*/) {}
};

}  // namespace MorvaneSDK::Analytics
