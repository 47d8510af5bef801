/*
 * Collects score values, turns them into signed URLs and sends those one at a time. A submit
 * becomes a report in pending_, and Drain empties that list once the readiness gate opens.
 * _SubmitData then waits for identifiers and the key hand-over, builds the signed URL and passes
 * it through the signer's queue and the throttle queue to _Send. The cooldown calls sum values in
 * _valuesDelayed first and join the same path when flushed. Init must run before anything touches
 * the signer, the throttle or the cooldown clock, which RunWhenReady ensures.
 */
#include "kit/ScoreStatsSender/NetworkStatsSender.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/NoInternetPopup/NoInternetChecker.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "kit/ScoreStatsSender/ScoreSenderSettings.h"

namespace OvKit {
namespace {

using Dependencies = KindralApi::KindralApiDependencies;

// The report's own keys, which SubmitData always sets (empty when not given).
bool IsOwnKey(const std::string& key) {
    return key == NetworkStatsSender::KEY_SCORE || key == NetworkStatsSender::KEY_AMOUNT ||
           key == NetworkStatsSender::KEY_IS_NEW_RECORD;
}

}  // namespace

// The event is a function-local static, built on first use, so a listener can subscribe before a
// sender exists.
Engine::MulticastEvent<>& NetworkStatsSender::StatSendMessageSuccess() {
    static Engine::MulticastEvent<> event;
    return event;
}

Engine::MulticastEvent<>& NetworkStatsSender::StatSendMessageFailed() {
    static Engine::MulticastEvent<> event;
    return event;
}

// self_ holds a heap cell with the raw pointer. Callbacks keep only a weak_ptr to that cell, so
// lock() fails once the sender is destroyed.
NetworkStatsSender::NetworkStatsSender() : self_(std::make_shared<NetworkStatsSender*>(this)) {}

NetworkStatsSender::~NetworkStatsSender() = default;

void NetworkStatsSender::Awake() {
    SingletonMonoless::Awake();
    queue = std::make_unique<ConditionWaitActionQueue>([this] { return IsConditionsReady(); });
    queue->InvokeOnReady([this] { Init(); });
}

bool NetworkStatsSender::IsConditionsReady() const {
    return FirebaseRemoteConfigController::IsUpdated && Dependencies::Current().isGettersDone();
}

// Runs from the queued Init or from the first RunWhenReady action, whichever comes first; isInited
// turns later calls into no-ops, so the signer and its key are made once.
void NetworkStatsSender::Init() {
    if (isInited) return;
    const Engine::DateTime now = Engine::Time::UtcNow();
    // Both clocks start a day back, so a first send or flush sees about 86400 s elapsed and passes
    // any limit shorter than that.
    _lastSendTime = now.AddDays(-1.0);
    _timeLastSendWithCooldown = now.AddDays(-1.0);
    scoreEncryption = std::make_unique<ScoreSender::ScoreEncryption>();
    _valuesDelayed.clear();
    const auto& settings = ScoreSender::ScoreSenderSettings::i();
    ThrottleTime.emplace(THROTTLE_TIME_KEY, settings.throttleTime);
    cooldownTime = settings._cooldown;
    // Made after ThrottleTime and _lastSendTime are set, because its condition reads both.
    queueThrottle = std::make_unique<ConditionWaitActionQueue>([this] { return IsAllowedSendByThrottle(); });
    // _Send stamps _lastSendTime and so closes this condition again; one true answer must not let
    // the whole queue through.
    queueThrottle->CheckConditionEverytime();
    applicationId = Engine::Application::Identifier();
    isInited = true;
}

void NetworkStatsSender::RunWhenReady(std::function<void()> action) {
    // An action can find the gate open before the queued Init has had its turn (the gate opened
    // this frame, the queue polls later): initialise first, so the action never meets a missing
    // signer.
    queue->InvokeOnReady([this, action = std::move(action)] {
        Init();
        action();
    });
}

void NetworkStatsSender::SubmitScore(std::int32_t score, bool isNewRecord) {
    SubmitData(score, std::nullopt, isNewRecord, std::nullopt);
}

void NetworkStatsSender::SubmitAmount(std::int32_t amount, bool isNewRecord) {
    SubmitData(std::nullopt, amount, isNewRecord, std::nullopt);
}

void NetworkStatsSender::SubmitScoreAmount(std::int32_t score, std::int32_t amount, bool isNewRecord) {
    SubmitData(score, amount, isNewRecord, std::nullopt);
}

// A pair in the statistics wins over the argument: passing isNewRecord as a statistic replaces the
// flag given here.
void NetworkStatsSender::SubmitCustomStats(const Statistics& statistics, bool isNewRecord) {
    SubmitData(std::nullopt, std::nullopt, isNewRecord, statistics);
}

void NetworkStatsSender::SubmitData(std::optional<std::int32_t> score, std::optional<std::int32_t> amount,
                                    std::optional<bool> isNewRecord, const std::optional<Statistics>& statistics) {
    // All three slots exist even when empty, which fixes their order and lets a statistic fill its
    // slot in place. For example, score 120 with true gives score "120", amount "" and isNewRecord
    // "true"; Enqueue then leaves out the empty amount.
    Dictionary values = {
        {KEY_SCORE, score ? std::to_string(*score) : std::string()},
        {KEY_AMOUNT, amount ? std::to_string(*amount) : std::string()},
        {KEY_IS_NEW_RECORD, isNewRecord ? std::string(*isNewRecord ? "true" : "false") : std::string()},
    };
    if (statistics && !statistics->empty()) {
        Dictionary add;
        for (const auto& [key, value] : *statistics) add.emplace_back(key, value);
        ScoreSenderUtils::Add(values, add);
    }
    Enqueue(values);
}

void NetworkStatsSender::Enqueue(const Dictionary& values) {
    // An own key still empty adds nothing to the query (empty values are left out, and no
    // identifier shares its name), so it is not kept; a caller's empty statistic is kept, since
    // it may blank an identifier of the same name.
    ScoreReport report;
    for (const auto& [key, value] : values) {
        const std::string text = value.value_or(std::string());
        if (text.empty() && IsOwnKey(key)) continue;
        report.values.emplace_back(key, text);
    }
    // Makes room before adding: with 100 reports waiting, the new one pushes out the front one and
    // the size stays at 100.
    if (pending_.size() >= MaxPendingReports) {
        pending_.pop_front();
        // Only the first drop is logged, while dropped_ counts them all.
        if (dropped_++ == 0)
            Engine::Log::Warning("[ScoreSend]: {} score reports are waiting for the sender; the oldest are dropped",
                                 MaxPendingReports);
    }
    pending_.push_back(std::move(report));
    // One queued Drain takes every report waiting when it runs, so later submits only add to
    // pending_. The flag is set before RunWhenReady, so that a Drain run inside that call can
    // clear it.
    if (drainQueued_) return;
    drainQueued_ = true;
    RunWhenReady([this] { Drain(); });
}

void NetworkStatsSender::Drain() {
    // Cleared before the loop, so a report added from here on can queue its own Drain.
    drainQueued_ = false;
    while (!pending_.empty()) {
        // The report leaves the list before it is submitted, so from here it no longer counts
        // towards PendingCount or the limit.
        ScoreReport report = std::move(pending_.front());
        pending_.pop_front();
        Dictionary values;
        for (auto& [key, value] : report.values) values.emplace_back(std::move(key), std::move(value));
        _SubmitData(std::move(values), REPORT_RETRIES);
    }
}

// Tests once and reschedules itself with one try fewer. Starting from 3, the tests fall at about
// 0, 1, 2 and 3 s of game time, and a failure with 0 left drops the report.
void NetworkStatsSender::_SubmitData(Dictionary values, int triesLeft) {
    if (Dependencies::Current().isHasAnyValidId() && scoreEncryption->IsKeySended()) {
        // The URL is built before the two queues, so its timestamp and signature belong to this
        // moment and not to the time of sending.
        std::optional<std::string> url = GetUrlScoreSend(values);
        if (!url) return;
        // The throttle queue is joined only after the signer's queue lets the action run, so a
        // report waiting for the signer does not hold a throttle place.
        scoreEncryption->ExecuteOnReady([this, url = std::move(*url)] {
            queueThrottle->InvokeOnReady([this, url] { _Send(url); });
        });
        return;
    }
    if (triesLeft > 0) {
        std::weak_ptr<NetworkStatsSender*> alive = self_;
        Coroutines::ActionDelayed(
            [alive, values = std::move(values), triesLeft] {
                if (auto s = alive.lock()) (*s)->_SubmitData(values, triesLeft - 1);
            },
            REPORT_RETRY_SECONDS);
        return;
    }
    Log("Score NOT SENDED: No user ids.", true);
}

// The order of steps matters: the caller's values are merged in before signing, so the signature
// covers them, and the signature pair is added last, so it is not part of its own text. Changing
// or reordering a pair after signedText is made would break the match between the two.
std::optional<std::string> NetworkStatsSender::GetUrlScoreSend(const Dictionary& values) const {
    const Dependencies& ids = Dependencies::Current();
    Dictionary query = {
        {"game_id", applicationId},
        {"timestamp", std::to_string(ScoreSenderUtils::DatetimeToTimestamp(Engine::Time::UtcNow()))},
        {"gameVersion", Engine::Application::Version()},
        {"gaid", ids.gaid()},
        {"user_id", ids.userId()},
        {"idfv", ids.appSetId()},
    };
    ScoreSenderUtils::Add(query, values);
    const std::string signedText = UrlBuilder::ToParamsString(query, false);
    auto signature = scoreEncryption->GetSignature(signedText);
    if (!signature) {
        Engine::Log::Error("[ScoreSend]: a score report could not be signed and is dropped: {}", signature.Error());
        return std::nullopt;
    }
    query.emplace_back("signature", std::move(signature).Value());
    return UrlBuilder::Build(UrlBuilder::ApiBaseUrl(), SCORE_PATH, query);
}

// Reads ThrottleTime without checking it, so it may run only after Init. The comparison is strict:
// with a limit of 5 s, exactly 5 s is still too early.
bool NetworkStatsSender::IsAllowedSendByThrottle() {
    return Engine::Time::UtcNow().SecondsSince(_lastSendTime) > static_cast<double>(ThrottleTime->Value());
}

void NetworkStatsSender::_Send(const std::string& url) {
    // Stamped before the request starts, so the throttle spaces the starts of requests, and a
    // failed one uses up its interval too.
    _lastSendTime = Engine::Time::UtcNow();
    Log("Submit data...");
    std::weak_ptr<NetworkStatsSender*> alive = self_;
    OvWebRequest::Make(
        url,
        [alive](const std::string& body) {
            if (auto s = alive.lock()) (*s)->_OnResponse(body);
        },
        [alive] {
            if (auto s = alive.lock()) (*s)->_OnError();
        })
        ->Run();
}

void NetworkStatsSender::_OnResponse(const std::string&) {
    Log("$$$ Data send OK!");
    StatSendMessageSuccess().Invoke();
}

void NetworkStatsSender::_OnError() {
    Log("$$$ Data send ERROR!");
    // The checker is told before the event is raised, and is skipped when there is no instance.
    if (NoInternetChecker* checker = NoInternetChecker::instance()) checker->ShowOnScoreRequestFailed();
    StatSendMessageFailed().Invoke();
}

void NetworkStatsSender::OnApplicationQuit() {
    SingletonMonoless::OnApplicationQuit();
    // The signer does not exist if the gate never opened during the run.
    if (scoreEncryption) scoreEncryption->JoinWorker();
}

void NetworkStatsSender::OnApplicationPause(bool pause) {
    SingletonMonoless::OnApplicationPause(pause);
    if (isInited) scoreEncryption->OnApplicationPause(pause);
}

// Unlike RunWhenReady, this does not initialise first, so the action must not count on the signer
// being there.
void NetworkStatsSender::WaitExec(std::function<void()> action) { queue->InvokeOnReady(std::move(action)); }

// Goes through RunWhenReady because Init sets the cooldown length and clock and empties
// _valuesDelayed; a value summed earlier would be lost.
void NetworkStatsSender::SubmitScoreCooldown(std::int32_t score, bool isNewRecord) {
    RunWhenReady([this, score, isNewRecord] { SubmitDataCooldown({{KEY_SCORE, score}}, isNewRecord); });
}

void NetworkStatsSender::SubmitAmountCooldown(std::int32_t amount, bool isNewRecord) {
    RunWhenReady([this, amount, isNewRecord] { SubmitDataCooldown({{KEY_AMOUNT, amount}}, isNewRecord); });
}

void NetworkStatsSender::SubmitScoreCooldownForced(bool isNewRecord) {
    RunWhenReady([this, isNewRecord] { SubmitDataCooldownNow(isNewRecord); });
}

// If the cooldown is over, the first call already flushes; the second then finds nothing waiting
// and only restarts the clock.
void NetworkStatsSender::SubmitScoreAmountCooldownForced(std::int32_t amount, bool isNewRecord) {
    RunWhenReady([this, amount, isNewRecord] {
        SubmitDataCooldown({{KEY_AMOUNT, amount}}, isNewRecord);
        SubmitDataCooldownNow(isNewRecord);
    });
}

// With a cooldown of 30 s, scores of 5, 7 and 3 arriving 10, 20 and 31 s after the last flush go
// out as one report of 15. Only the flushing call's isNewRecord is sent; the flags of the earlier
// calls are not kept.
void NetworkStatsSender::SubmitDataCooldown(const std::vector<std::pair<std::string, std::int32_t>>& values,
                                            bool isNewRecord) {
    const double elapsed = Engine::Time::UtcNow().SecondsSince(_timeLastSendWithCooldown);
    const bool cooledDown = elapsed > static_cast<double>(cooldownTime);
    // In this mode values that come during the cooldown are discarded, not summed.
    if (!cooledDown && ScoreSender::ScoreSenderSettings::i()._isIgnoreOnCooldown) {
        Log(fmt::format("Not submit - cooldown: {}", elapsed));
        return;
    }
    for (const auto& [key, value] : values) DelayValue(key, value);
    if (cooledDown) SubmitDataCooldownNow(isNewRecord);
}

void NetworkStatsSender::SubmitDataCooldownNow(std::optional<bool> isNewRecord) {
    Log("SubmitData");
    // The clock restarts even when there is nothing to send.
    _timeLastSendWithCooldown = Engine::Time::UtcNow();
    if (_valuesDelayed.empty()) return;
    Statistics statistics;
    for (const auto& [key, value] : _valuesDelayed) statistics.emplace_back(key, std::to_string(value));
    if (isNewRecord) statistics.emplace_back(KEY_IS_NEW_RECORD, *isNewRecord ? "true" : "false");
    // The sums travel as text statistics because they are 64-bit and the score and amount
    // parameters hold only 32 bits. The flag goes the same way, and each pair fills its empty slot
    // in SubmitData.
    SubmitData(std::nullopt, std::nullopt, std::nullopt, statistics);
    _valuesDelayed.clear();
}

// A linear search keeps the keys in order of arrival. Sums are 64-bit: two values of 2000000000
// give 4000000000, which an int32 could not hold.
void NetworkStatsSender::DelayValue(const std::string& key, std::int32_t value) {
    auto it = std::find_if(_valuesDelayed.begin(), _valuesDelayed.end(), [&](const auto& e) { return e.first == key; });
    if (it == _valuesDelayed.end())
        _valuesDelayed.emplace_back(key, value);
    else
        it->second += value;
}

// The two flags change places in the call below; both are bool, so a mix-up would compile
// silently.
void NetworkStatsSender::Log(const std::string& message, bool isForce, bool isSensitive) {
    OvLogger::Log("[ScoreSend]: " + message, isSensitive, isForce);
}

}  // namespace OvKit
