/*
 * Passes user properties, the user id and events to the app-services analytics. The inited flag
 * picks the path: before Init they are postponed or stored, afterwards they go straight to the
 * SDK.
 */
#include "sdk/Analytics/Backends/AnalyticsBackendFirebase.h"

#include <vector>

#include "engine/log/Log.h"
#include "platform/AppServices/Analytics.h"

namespace MorvaneSDK::Analytics {

void AnalyticsBackendFirebase::Init() {
    if (inited) {
        Engine::Log::Error("Backend has been already initialized");
        return;
    }
    // Must come before the next two steps: both go through methods that test the flag, and with it
    // unset the id would stay unsent and the replayed entries would be postponed again.
    inited = true;
    if (!userId.empty()) SetKRUserId(userId);
    FlushData();
}

void AnalyticsBackendFirebase::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (!inited) {
        PostponeProperty({propertyName, value});
        return;
    }
    Platform::AppServices::Analytics::SetUserProperty(propertyName, value);
}

void AnalyticsBackendFirebase::SetKRUserId(const std::string& id) {
    userId = id;
    if (inited && !userId.empty()) Platform::AppServices::Analytics::SetUserId(userId);
}

void AnalyticsBackendFirebase::LogEvent(const std::string& eventStr, const std::optional<EventProperties>& properties) {
    if (!inited) {
        PostponeEvent({eventStr, properties});
        return;
    }
    std::vector<Platform::AppServices::Parameter> parameters;
    if (properties) {
        parameters.reserve(properties->size());
        // Values become text here, so numbers lose their type.
        for (const auto& [name, value] : *properties) parameters.push_back({name, EventValueText(value)});
    }
    Platform::AppServices::Analytics::LogEvent(eventStr, parameters);
}

}  // namespace MorvaneSDK::Analytics
