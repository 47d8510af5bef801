#include "sdk/Analytics/Backends/AnalyticsBackendWithBuffer.h"

namespace MorvaneSDK::Analytics {

void AnalyticsBackendWithBuffer::FlushData() {
    // Taken out first: a replayed call that buffered again would otherwise grow the walk.
    std::vector<UserPropertyData> properties = std::move(propertiesBuffer);
    propertiesBuffer.clear();
    for (const auto& property : properties) SetUserProperty(property.propertyName, property.value);
    std::vector<EventData> events = std::move(eventsBuffer);
    eventsBuffer.clear();
    for (const auto& event : events) LogEvent(event.name, event.properties);
}

}  // namespace MorvaneSDK::Analytics
