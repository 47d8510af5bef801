#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MulticastEvent.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit {

struct NetworkStatsSenderTestAccess;

// The score sender. Reports wait in a readiness queue until remote configuration is updated and
// the identifier getters are done, then are handed on, first in first out. Signing, throttling
// and sending are not here yet, so a ready report is only logged. Every call is on the main
// thread.
class NetworkStatsSender final : public SingletonMonoless<NetworkStatsSender> {
    friend class OvKit::SingletonMonoless<NetworkStatsSender>;
    friend struct NetworkStatsSenderTestAccess;

public:
    // Reports held while the sender is not ready; a new one beyond this drops the oldest.
    static constexpr std::size_t MaxPendingReports = 100;

    struct ScoreReport {
        // Query parameters in their order: "score" (decimal), "isNewRecord" ("true"/"false").
        std::vector<std::pair<std::string, std::string>> values;
    };

    // Raised when a score report got a response.
    static Engine::MulticastEvent<>& StatSendMessageSuccess();
    // Raised when a score report failed after its tries.
    static Engine::MulticastEvent<>& StatSendMessageFailed();

    // Queues one report; runs at once when the sender is ready. The caller learns nothing back.
    void SubmitScore(std::int32_t score, bool isNewRecord);

    std::size_t PendingCount() const { return pending_.size(); }
    // Transient: valid until the next submit or drain.
    const std::deque<ScoreReport>& PendingReports() const { return pending_; }
    std::size_t DroppedCount() const { return dropped_; }
    bool IsReady() const;

private:
    NetworkStatsSender();
    ~NetworkStatsSender() override;

    void Drain();
    void HandOn(const ScoreReport& report);

    std::deque<ScoreReport> pending_;
    std::unique_ptr<ConditionWaitActionQueue> readyQueue_;
    bool drainQueued_ = false;
    std::size_t dropped_ = 0;
    // Tests only: stands in for the identifier service's answer.
    bool identifiersDoneOverride_ = false;
};

}  // namespace OvKit
