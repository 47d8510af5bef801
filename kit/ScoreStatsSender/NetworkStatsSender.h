#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MulticastEvent.h"
#include "engine/time/DateTime.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "kit/ScoreStatsSender/ScoreEncryption.h"
#include "kit/ScoreStatsSender/ScoreSenderUtils.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {

struct NetworkStatsSenderTestAccess;

// The score sender: every report is one signed GET of webhooks/game-score (no authorisation)
// with the game's and the player's identifiers, the reported values and the signature of the
// query text before the signature pair.
//
// Reports wait in a readiness queue until remote configuration is updated and the identifier
// getters are done (at most MaxPendingReports; beyond that the oldest go). Then the run's signer
// is made and each report is tested up to four times, 1 s of game time apart, for a valid
// identifier and a completed key hand-over (else dropped), signed when its URL is built, and
// handed to the transport no more often than once per "score_submit_throttle_time" seconds of
// UTC wall-clock time, first in first out. A report that got any answer below 400 raises
// StatSendMessageSuccess; one that failed after its 5 attempts StatSendMessageFailed (and the
// no-internet rule); it is not sent again. Main thread only.
class NetworkStatsSender final : public SingletonMonoless<NetworkStatsSender> {
    friend class OvKit::SingletonMonoless<NetworkStatsSender>;
    friend struct NetworkStatsSenderTestAccess;

public:
    using Statistics = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* KEY_SCORE = "score";
    static constexpr const char* KEY_AMOUNT = "amount";
    static constexpr const char* KEY_IS_NEW_RECORD = "isNewRecord";
    static constexpr const char* SCORE_PATH = "webhooks/game-score";
    static constexpr const char* THROTTLE_TIME_KEY = "score_submit_throttle_time";
    static constexpr int KR_API_VERSION = 2;
    // Tests of a report after the first: each 1 s of game time after the last.
    static constexpr int REPORT_RETRIES = 3;
    static constexpr float REPORT_RETRY_SECONDS = 1.0f;
    // Reports held while the sender is not ready; a new one beyond this drops the oldest.
    static constexpr std::size_t MaxPendingReports = 100;

    struct ScoreReport {
        // The report's own pairs in their order ("score", "amount", "isNewRecord", then the
        // caller's statistics); "score", "amount" and "isNewRecord" only when given.
        std::vector<std::pair<std::string, std::string>> values;
    };

    // Raised when a report got an answer.
    static Engine::MulticastEvent<>& StatSendMessageSuccess();
    // Raised when a report failed after all its attempts.
    static Engine::MulticastEvent<>& StatSendMessageFailed();

    // The game's call on every coin collected: the new total and true.
    void SubmitScore(std::int32_t score, bool isNewRecord);
    void SubmitAmount(std::int32_t amount, bool isNewRecord);
    void SubmitScoreAmount(std::int32_t score, std::int32_t amount, bool isNewRecord);
    void SubmitCustomStats(const Statistics& statistics, bool isNewRecord);
    // A statistic whose key is one of the report's own (or an identifier's) replaces that value in
    // its place.
    void SubmitData(std::optional<std::int32_t> score, std::optional<std::int32_t> amount,
                    std::optional<bool> isNewRecord, const std::optional<Statistics>& statistics);

    // The cooldown family: values are summed per key and sent together once more than
    // ScoreSenderSettings::_cooldown seconds (UTC wall clock) have passed since the last flush.
    void SubmitScoreCooldown(std::int32_t score, bool isNewRecord);
    void SubmitAmountCooldown(std::int32_t amount, bool isNewRecord);
    void SubmitScoreCooldownForced(bool isNewRecord);
    void SubmitScoreAmountCooldownForced(std::int32_t amount, bool isNewRecord);

    std::int32_t GetScoreMultiplied(std::int32_t score) const { return score; }
    // Runs the action behind the readiness gate.
    void WaitExec(std::function<void()> action);

    std::size_t PendingCount() const { return pending_.size(); }
    // Transient: valid until the next submit or drain.
    const std::deque<ScoreReport>& PendingReports() const { return pending_; }
    std::size_t DroppedCount() const { return dropped_; }
    // Remote configuration is updated and the identifier getters are done.
    bool IsReady() const { return IsConditionsReady(); }
    bool IsInited() const { return isInited; }
    // The run's signer; none before the sender is initialised.
    ScoreSender::ScoreEncryption* Encryption() const { return scoreEncryption.get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool pause) override;
    // The key's worker must end before the process does: the crypto library tears itself down at
    // exit, under a worker still making the key.
    void OnApplicationQuit() override;

private:
    using Dictionary = ScoreSenderUtils::Dictionary;

    NetworkStatsSender();
    ~NetworkStatsSender() override;

    bool IsConditionsReady() const;
    void Init();
    // Runs the action behind the gate, with the sender initialised first.
    void RunWhenReady(std::function<void()> action);
    void Enqueue(const Dictionary& values);
    void Drain();
    void _SubmitData(Dictionary values, int triesLeft);
    // Nothing when the report could not be signed.
    std::optional<std::string> GetUrlScoreSend(const Dictionary& values) const;
    bool IsAllowedSendByThrottle();
    void _Send(const std::string& url);
    void _OnResponse(const std::string& body);
    void _OnError();
    void SubmitDataCooldown(const std::vector<std::pair<std::string, std::int32_t>>& values, bool isNewRecord);
    void SubmitDataCooldownNow(std::optional<bool> isNewRecord);
    void DelayValue(const std::string& key, std::int32_t value);
    static void Log(const std::string& message, bool isForce = false, bool isSensitive = false);

    std::unique_ptr<ConditionWaitActionQueue> queue;
    Engine::DateTime _lastSendTime;
    std::unique_ptr<ConditionWaitActionQueue> queueThrottle;
    std::unique_ptr<ScoreSender::ScoreEncryption> scoreEncryption;
    float cooldownTime = 0.0f;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<float>> ThrottleTime;
    std::string applicationId;
    bool isInited = false;
    // Summed by the cooldown family, in the order the keys first came.
    std::vector<std::pair<std::string, std::int64_t>> _valuesDelayed;
    Engine::DateTime _timeLastSendWithCooldown;

    std::deque<ScoreReport> pending_;
    bool drainQueued_ = false;
    std::size_t dropped_ = 0;
    // Delayed retries hold a weak copy, so none runs on a sender that is gone.
    std::shared_ptr<NetworkStatsSender*> self_;
};

}  // namespace OvKit
