#pragma once

#include <string>

#include "sdk/Analytics/Backends/AnalyticsBackendWithBuffer.h"

namespace MorvaneSDK::Analytics {

// The back-end over the app-services SDK's analytics. It acts only on user properties, the
// rewards user id and its own LogEvent; the tracker's game events leave it silent. Before Init
// user properties and events are kept and the user id is only stored; Init applies the stored
// id and replays the rest.
class AnalyticsBackendFirebase final : public AnalyticsBackendWithBuffer {
public:
    // A second call logs the error "Backend has been already initialized" and does nothing else.
    void Init() override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    // Stored always; handed to the SDK once initialised, and only when not empty.
    void SetKRUserId(const std::string& userId) override;

    // Every property becomes one text parameter, in order; a property table that is absent gives
    // an event without parameters, an absent value the empty text.
    void LogEvent(const std::string& eventStr, const std::optional<EventProperties>& properties) override;

    bool IsInited() const { return inited; }

private:
    bool inited = false;
    std::string userId;
};

}  // namespace MorvaneSDK::Analytics
