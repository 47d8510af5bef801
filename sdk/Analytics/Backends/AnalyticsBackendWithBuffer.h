#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/Analytics/Backends/AnalyticsBackendBase.h"
#include "sdk/Analytics/Backends/EventData.h"

namespace MorvaneSDK::Analytics {

// A back-end that keeps the events and user properties that reach it before its own Init, and
// replays them, oldest first and user properties before events, once it is initialised.
class AnalyticsBackendWithBuffer : public AnalyticsBackendBase {
public:
    // The back-end's own event: sent when initialised, otherwise kept (see the subclass).
    virtual void LogEvent(const std::string& eventStr, const std::optional<EventProperties>& properties) = 0;

    std::size_t BufferedEventCount() const { return eventsBuffer.size(); }
    std::size_t BufferedPropertyCount() const { return propertiesBuffer.size(); }

protected:
    void PostponeEvent(EventData data) { eventsBuffer.push_back(std::move(data)); }
    void PostponeProperty(UserPropertyData data) { propertiesBuffer.push_back(std::move(data)); }

    // Run by a subclass once it counts as initialised: every kept user property through
    // SetUserProperty, then every kept event through LogEvent; both buffers end empty.
    virtual void FlushData();

private:
    std::vector<EventData> eventsBuffer;
    std::vector<UserPropertyData> propertiesBuffer;
};

}  // namespace MorvaneSDK::Analytics
