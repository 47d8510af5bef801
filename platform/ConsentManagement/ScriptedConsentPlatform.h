#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadDelivery.h"
#include "platform/ConsentManagement/IConsentPlatform.h"

namespace Platform::ConsentManagement {

// The consent platform as tests script it: initialisation answers in order, the first layer
// answered by the test, resets, consent-updated notices, TCF and US Privacy data. Answers come on
// the next frame, as the desktop platform's do, unless held.
class ScriptedConsentPlatform final : public IConsentPlatform {
public:
    struct InitAnswer {
        std::optional<ReadyStatus> ready;
        std::string error;
        static InitAnswer Ready(ReadyStatus status) { return {std::move(status), {}}; }
        static InitAnswer Error(std::string message) { return {std::nullopt, std::move(message)}; }
    };

    // Each initialisation takes the next answer; when none is left it is ready with
    // DefaultReady().
    void ScriptInitialize(std::vector<InitAnswer> answers) { initAnswers_ = std::move(answers); }
    ReadyStatus& DefaultReady() { return defaultReady_; }
    int InitializeCount() const { return initializeCount_; }
    const std::string& LastRulesetId() const { return lastRulesetId_; }
    const SdkOptions& LastOptions() const { return lastOptions_; }

    int ShowFirstLayerCount() const { return showCount_; }
    bool IsFirstLayerShown() const { return !waitingOnBanner_.empty(); }
    const BannerSettings& LastBannerSettings() const { return lastBanner_; }
    // Answers every caller waiting on the first layer; false when none is shown.
    bool Dismiss(const ConsentUserResponse& response);

    // The next resets fail with this text (empty: they succeed); held resets are never answered.
    void ScriptResetError(std::string error) { resetError_ = std::move(error); }
    void HoldResets(bool hold) { holdResets_ = hold; }
    int ResetCount() const { return resetCount_; }

    // Calls every subscriber on the next frame.
    void RaiseConsentUpdated(const UpdatedConsentEvent& event);
    std::size_t SubscriberCount() const { return subscribers_.size(); }

    void SetTcfData(TCFData data) { tcfData_ = std::move(data); }
    // Held requests wait until ReleaseTcfData.
    void HoldTcfData(bool hold) { holdTcf_ = hold; }
    void ReleaseTcfData();
    int TcfRequestCount() const { return tcfRequests_; }

    void SetUspData(std::optional<CCPAData> data) { uspData_ = std::move(data); }

    void Initialize(const std::string& rulesetId, const SdkOptions& options, ReadyCallback onReady,
                    ErrorCallback onError) override;
    bool IsInitialized() const override { return initialized_; }
    void ShowFirstLayer(const BannerSettings& settings, DismissCallback onDismiss) override;
    void ClearUserSession(std::function<void()> onSuccess, ErrorCallback onError) override;
    SubscriptionId SubscribeOnConsentUpdated(UpdateCallback callback) override;
    void UnsubscribeOnConsentUpdated(SubscriptionId id) override { subscribers_.erase(id); }
    void GetTCFData(TcfCallback callback) override;
    std::optional<CCPAData> GetUSPData() const override { return initialized_ ? uspData_ : std::nullopt; }

private:
    std::vector<InitAnswer> initAnswers_;
    ReadyStatus defaultReady_;
    int initializeCount_ = 0;
    bool initialized_ = false;
    std::string lastRulesetId_;
    SdkOptions lastOptions_;
    int showCount_ = 0;
    BannerSettings lastBanner_;
    std::vector<DismissCallback> waitingOnBanner_;
    std::string resetError_;
    bool holdResets_ = false;
    int resetCount_ = 0;
    std::map<SubscriptionId, UpdateCallback> subscribers_;
    SubscriptionId nextSubscription_ = 1;
    TCFData tcfData_;
    bool holdTcf_ = false;
    std::vector<TcfCallback> heldTcf_;
    int tcfRequests_ = 0;
    std::optional<CCPAData> uspData_;
    Engine::MainThreadDelivery delivery_;
};

}  // namespace Platform::ConsentManagement
