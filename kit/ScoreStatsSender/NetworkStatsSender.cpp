#include "kit/ScoreStatsSender/NetworkStatsSender.h"

#include "engine/log/Log.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {

namespace {
// The identifier service does not report its getters yet; until it does they count as not done.
bool IdentifierGettersDone() { return false; }
}  // namespace

Engine::MulticastEvent<>& NetworkStatsSender::StatSendMessageSuccess() {
    static Engine::MulticastEvent<> event;
    return event;
}

Engine::MulticastEvent<>& NetworkStatsSender::StatSendMessageFailed() {
    static Engine::MulticastEvent<> event;
    return event;
}

NetworkStatsSender::NetworkStatsSender()
    : readyQueue_(std::make_unique<ConditionWaitActionQueue>([this] { return IsReady(); })) {}

NetworkStatsSender::~NetworkStatsSender() = default;

bool NetworkStatsSender::IsReady() const {
    return FirebaseRemoteConfigController::IsUpdated && (identifiersDoneOverride_ || IdentifierGettersDone());
}

void NetworkStatsSender::SubmitScore(std::int32_t score, bool isNewRecord) {
    if (pending_.size() >= MaxPendingReports) {
        pending_.pop_front();
        if (dropped_++ == 0)
            Engine::Log::Warning("[ScoreSend]: {} score reports are waiting for the sender; the oldest are dropped",
                                 MaxPendingReports);
    }
    pending_.push_back({{{"score", std::to_string(score)}, {"isNewRecord", isNewRecord ? "true" : "false"}}});
    if (drainQueued_) return;
    drainQueued_ = true;
    readyQueue_->InvokeOnReady([this] { Drain(); });
}

void NetworkStatsSender::Drain() {
    drainQueued_ = false;
    while (!pending_.empty()) {
        const ScoreReport report = std::move(pending_.front());
        pending_.pop_front();
        HandOn(report);
    }
}

void NetworkStatsSender::HandOn(const ScoreReport& report) {
    OvLogger::Log("[ScoreSend]: report ready, " + report.values.front().first + "=" + report.values.front().second);
}

}  // namespace OvKit
