/*
 * Stands in for the consent platform by recording calls and posting scripted answers to a delivery
 * queue instead of calling back at once. A posted answer carries copies of its data, so changing
 * the script afterwards affects only later answers. First-layer callbacks and held TCF requests
 * wait in lists until Dismiss or ReleaseTcfData empties them.
 */
#include "platform/ConsentManagement/ScriptedConsentPlatform.h"

namespace Platform::ConsentManagement {

void ScriptedConsentPlatform::Initialize(const std::string& rulesetId, const SdkOptions& options, ReadyCallback onReady,
                                         ErrorCallback onError) {
    ++initializeCount_;
    lastRulesetId_ = rulesetId;
    lastOptions_ = options;
    InitAnswer answer = InitAnswer::Ready(defaultReady_);
    if (!initAnswers_.empty()) {
        answer = std::move(initAnswers_.front());
        initAnswers_.erase(initAnswers_.begin());
    }
    // Takes effect at once, before onReady is delivered. An error answer leaves the flag as it
    // was, so an earlier success still counts.
    if (answer.ready) initialized_ = true;
    delivery_.Post([answer, onReady, onError] {
        if (answer.ready && onReady) onReady(*answer.ready);
        if (!answer.ready && onError) onError(answer.error);
    });
}

void ScriptedConsentPlatform::ShowFirstLayer(const BannerSettings& settings, DismissCallback onDismiss) {
    ++showCount_;
    lastBanner_ = settings;
    waitingOnBanner_.push_back(std::move(onDismiss));
}

bool ScriptedConsentPlatform::Dismiss(const ConsentUserResponse& response) {
    if (waitingOnBanner_.empty()) return false;
    std::vector<DismissCallback> waiting;
    // Emptying the list here makes IsFirstLayerShown false before the callbacks run, and a first
    // layer requested after this call waits for the next Dismiss.
    waiting.swap(waitingOnBanner_);
    delivery_.Post([waiting, response] {
        for (const auto& callback : waiting)
            if (callback) callback(response);
    });
    return true;
}

void ScriptedConsentPlatform::ClearUserSession(std::function<void()> onSuccess, ErrorCallback onError) {
    ++resetCount_;
    // The call is counted but its callbacks are dropped, so lifting the hold later doesn't answer
    // it.
    if (holdResets_) return;
    delivery_.Post([error = resetError_, onSuccess, onError] {
        if (error.empty() && onSuccess) onSuccess();
        if (!error.empty() && onError) onError(error);
    });
}

IConsentPlatform::SubscriptionId ScriptedConsentPlatform::SubscribeOnConsentUpdated(UpdateCallback callback) {
    // Ids count up from 1, and an erased one isn't handed out again.
    const SubscriptionId id = nextSubscription_++;
    subscribers_[id] = std::move(callback);
    return id;
}

void ScriptedConsentPlatform::RaiseConsentUpdated(const UpdatedConsentEvent& event) {
    // The copy fixes who is called: subscribing or unsubscribing before delivery doesn't change
    // this list.
    std::vector<UpdateCallback> subscribers;
    for (const auto& [id, callback] : subscribers_) subscribers.push_back(callback);
    delivery_.Post([subscribers, event] {
        for (const auto& callback : subscribers)
            if (callback) callback(event);
    });
}

void ScriptedConsentPlatform::GetTCFData(TcfCallback callback) {
    ++tcfRequests_;
    if (holdTcf_) {
        heldTcf_.push_back(std::move(callback));
        return;
    }
    delivery_.Post([callback, data = tcfData_] {
        if (callback) callback(data);
    });
}

void ScriptedConsentPlatform::ReleaseTcfData() {
    std::vector<TcfCallback> held;
    // Held requests receive the data set by now, not the data at the time they were made. The hold
    // flag is left alone, so while it is on, later requests keep waiting.
    held.swap(heldTcf_);
    delivery_.Post([held, data = tcfData_] {
        for (const auto& callback : held)
            if (callback) callback(data);
    });
}

}  // namespace Platform::ConsentManagement
