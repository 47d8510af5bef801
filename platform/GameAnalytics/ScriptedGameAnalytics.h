#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/GameAnalytics/IGameAnalytics.h"

namespace Platform::GameAnalytics {

// The tests' game-analytics SDK: keeps every call, in order, as one line of text, and puts itself
// in use (GameAnalytics::Use) while it lives. Lines:
//   "build <text>", "initialize", "subscribe_mediation_impressions",
//   "design <name>" with " {name=value, ...}" when fields are given (" merged" when merged),
//   "progression <Status> <p1>|<p2>|<p3>", "resource <Flow> <currency> <amount> <itemType> <itemId>",
//   "dimension<slot> <value>", "external_user_id <id>", "advertising_id_tracking on|off".
// Field values: numbers in decimal, texts as they are, an absent value as "null".
class ScriptedGameAnalytics final : public IGameAnalytics {
public:
    ScriptedGameAnalytics();
    ~ScriptedGameAnalytics() override;
    ScriptedGameAnalytics(const ScriptedGameAnalytics&) = delete;
    ScriptedGameAnalytics& operator=(const ScriptedGameAnalytics&) = delete;

    void SetBuildAllPlatforms(const std::string& build) override;
    void Initialize() override;
    void SubscribeMediationImpressions() override;
    void NewDesignEvent(const std::string& eventName, const std::optional<CustomFields>& customFields,
                        bool mergeFields) override;
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03) override;
    void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void SetCustomDimension(int slot, const std::string& value) override;
    void SetExternalUserId(const std::string& userId) override;
    void SetAdvertisingIdTracking(bool enabled) override;

    const std::vector<std::string>& Calls() const { return calls_; }
    // The lines that start with prefix ("design ", "progression "), in order.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    void Clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

}  // namespace Platform::GameAnalytics
