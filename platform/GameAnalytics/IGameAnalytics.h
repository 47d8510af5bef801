#pragma once

#include <optional>
#include <string>

#include "platform/GameAnalytics/GameAnalyticsTypes.h"

namespace Platform::GameAnalytics {

// The calls of the game-analytics SDK. The desktop SDK (DesktopGameAnalytics) and the tests'
// double (ScriptedGameAnalytics) implement them; callers go through the static GameAnalytics.
// Main thread only.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    // The build text sent with every event, whatever the platform; set it before Initialize.
    virtual void SetBuildAllPlatforms(const std::string& build) = 0;
    // Starts the SDK with the game and secret keys of its settings. Events sent before it are
    // dropped.
    virtual void Initialize() = 0;
    // From now on the ad-mediation SDK's impression-level revenue notices are reported too.
    virtual void SubscribeMediationImpressions() = 0;

    // customFields: none, or the event's own fields; mergeFields: whether the SDK's global
    // fields are added to them.
    virtual void NewDesignEvent(const std::string& eventName, const std::optional<CustomFields>& customFields,
                                bool mergeFields) = 0;
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, const std::string& progression03) = 0;
    virtual void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;

    // slot 1, 2 or 3.
    virtual void SetCustomDimension(int slot, const std::string& value) = 0;
    // An identifier: never log it in the clear.
    virtual void SetExternalUserId(const std::string& userId) = 0;
    // Whether the SDK may collect the device's advertising id.
    virtual void SetAdvertisingIdTracking(bool enabled) = 0;
};

}  // namespace Platform::GameAnalytics
