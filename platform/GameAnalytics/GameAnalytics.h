#pragma once

#include <optional>
#include <string>

#include "platform/GameAnalytics/IGameAnalytics.h"

namespace Platform::GameAnalytics {

// The game-analytics SDK's static interface. Every call goes to the implementation in use: the
// desktop SDK unless a test has put a double in its place. Main thread only.
class GameAnalytics {
public:
    static void SetBuildAllPlatforms(const std::string& build) { Sdk().SetBuildAllPlatforms(build); }
    static void Initialize() { Sdk().Initialize(); }
    static void SubscribeMediationImpressions() { Sdk().SubscribeMediationImpressions(); }
    static void NewDesignEvent(const std::string& eventName, const std::optional<CustomFields>& customFields = std::nullopt,
                               bool mergeFields = false) {
        Sdk().NewDesignEvent(eventName, customFields, mergeFields);
    }
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02, const std::string& progression03) {
        Sdk().NewProgressionEvent(status, progression01, progression02, progression03);
    }
    static void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId) {
        Sdk().NewResourceEvent(flowType, currency, amount, itemType, itemId);
    }
    static void SetCustomDimension01(const std::string& value) { Sdk().SetCustomDimension(1, value); }
    static void SetCustomDimension02(const std::string& value) { Sdk().SetCustomDimension(2, value); }
    static void SetCustomDimension03(const std::string& value) { Sdk().SetCustomDimension(3, value); }
    static void SetExternalUserId(const std::string& userId) { Sdk().SetExternalUserId(userId); }
    static void SetAdvertisingIdTracking(bool enabled) { Sdk().SetAdvertisingIdTracking(enabled); }

    // The implementation in use; the desktop SDK (made on first use, kept for the process) while
    // none is set.
    static IGameAnalytics& Sdk();
    // Not owned; nullptr goes back to the desktop SDK. Tests put a double here.
    static void Use(IGameAnalytics* sdk);
};

}  // namespace Platform::GameAnalytics
