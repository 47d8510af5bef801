/*
 * Declares the analytics back-end that turns tracker calls into log lines. The tracker calls it
 * through AnalyticsBackendBase, and the overrides format their arguments and share the private
 * Print. The only state is the session data given at construction, which Init prints and nothing
 * changes later. The operations therefore do not depend on each other, and their order shows only
 * in the order of the lines.
 */
#pragma once

#include <string>

#include "sdk/Analytics/Backends/AnalyticsBackendBase.h"

namespace MorvaneSDK::Analytics {

// A console back-end: every operation but Update, SetChallengeScoreLimit and ReportScore prints
// one line to the engine log, "<color=green>[AnalyticsBackendEditor][Event]" + message +
// "</color>". Session ids and the user id are printed redacted. Nothing keeps or sends anything.
class AnalyticsBackendEditor final : public AnalyticsBackendBase {
public:
    // Only stores the values; nothing is logged until Init.
    AnalyticsBackendEditor(std::string sessionId, std::string prevSessionId, int prevSessionLength,
                           int totalSessionsCount);

    // Has no guard against a second call, which prints the session line again.
    void Init() override;
    void GameLoaded() override;
    void UIClick(const std::string& name) override;
    void TutorialStepStart(const std::string& stepName, Difficulty difficulty) override;
    // The time is printed even when it is 0, unlike in GameFail and GameComplete.
    void TutorialStepComplete(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec) override;
    void TutorialSkipped(const std::string& stepName, Difficulty difficulty, std::int32_t timeSpendInSec) override;
    void TutorialComplete(Difficulty difficulty) override;
    void CurrencyAdd(const std::string& typeId, std::int32_t num, const std::string& reason) override;
    void CurrencySpent(const std::string& typeId, std::int32_t num, const std::string& reason) override;
    void LevelStart(std::int32_t levelIdx, bool isBoss) override;
    void LevelComplete(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) override;
    void LevelFailed(std::int32_t levelIdx, bool isBoss, std::int32_t score, std::int32_t stars) override;
    void GameStart(std::int32_t totalGamesPlayed, Difficulty difficulty) override;
    // Leaves the time out of the line when it is 0.
    void GameFail(std::int32_t score, bool isHighScore, std::int32_t totalGamesPlayed, Difficulty difficulty,
                  std::int32_t timeSpendInSec) override;
    void GameComplete(std::int32_t score, bool isHighScore, std::int32_t totalGamesPlayed, Difficulty difficulty,
                      std::int32_t timeSpendInSec) override;
    void ScreenOpened(const std::string& screenName) override;
    void CustomEventInt(const std::string& eventName, std::int32_t value) override;
    void CustomEventString(const std::string& eventName, const std::string& value) override;
    void CustomEvent(const std::string& eventName) override;
    // The three progression operations skip empty parts when they join them.
    void CustomProgressionFail(const std::string& progression01, const std::string& progression02,
                               const std::string& progression03) override;
    void CustomProgressionStart(const std::string& progression01, const std::string& progression02,
                                const std::string& progression03) override;
    void CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                   const std::string& progression03) override;
    // Keeps empty sub-domains as empty places between the commas.
    void CustomDesignEvent(const std::string& eventName, const std::string& subDomain01, const std::string& subDomain02,
                           const std::string& subDomain03) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetKRUserId(const std::string& userId) override;

private:
    // Static, since it needs none of the session data; the message is placed between the colour
    // tags unchanged.
    static void Print(const std::string& message);

    // Kept in full here; the redaction happens when Init prints it.
    std::string sessionId;
    std::string prevSessionId;
    // Printed as a plain number, with no unit.
    int prevSessionLength = 0;
    int totalSessionsCount = 0;
};

}  // namespace MorvaneSDK::Analytics
