#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/GameAnalytics/GameAnalyticsSettings.h"
#include "platform/GameAnalytics/IGameAnalytics.h"

namespace Platform::GameAnalytics {

// The desktop game-analytics SDK: what it would send goes to the shared analytics log
// (AnalyticsLog), tagged "sink": "game_analytics", one object a line:
//   {"kind": "start", "build"}                      Initialize
//   {"kind": "design", "name", "fields"?}           a design event; "fields" only when given
//   {"kind": "progression", "status", "progression01", "progression02", "progression03"}
//   {"kind": "resource", "flow", "currency", "amount", "itemType", "itemId"}
//   {"kind": "custom_dimension", "slot", "value"}
//   {"kind": "external_user_id", "sha256"}          the id itself is never written
//   {"kind": "advertising_id_tracking", "enabled"}  when the switch changes
// Initialize needs both keys of the settings; without them the SDK stays stopped (logged) and,
// as before Initialize, events are dropped with a warning. The keys are never written anywhere.
// Main thread only.
class DesktopGameAnalytics final : public IGameAnalytics {
public:
    static constexpr const char* SinkName = "game_analytics";

    // Keys from GameAnalyticsSettings::Current(), read at Initialize.
    DesktopGameAnalytics() = default;
    explicit DesktopGameAnalytics(GameAnalyticsSettings settings) : settings_(std::move(settings)) {}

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

    bool IsInitialized() const { return initialized_; }
    bool IsSubscribedToMediationImpressions() const { return subscribedImpressions_; }
    bool IsAdvertisingIdTracking() const { return advertisingIdTracking_.value_or(false); }
    // "" when the slot was never set or is outside 1 to 3.
    const std::string& CustomDimension(int slot) const;

private:
    // False (with a warning naming what was dropped) while the SDK is not started.
    bool Started(const char* what, const std::string& name) const;

    std::optional<GameAnalyticsSettings> settings_;
    std::string build_;
    bool initialized_ = false;
    bool subscribedImpressions_ = false;
    std::optional<bool> advertisingIdTracking_;
    std::array<std::string, 3> dimensions_;
};

}  // namespace Platform::GameAnalytics
