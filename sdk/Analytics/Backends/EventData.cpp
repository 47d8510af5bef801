/*
 * Renders an event value as text, with one branch per type it can hold.
 */
#include "sdk/Analytics/Backends/EventData.h"

#include <fmt/format.h>

namespace MorvaneSDK::Analytics {

std::string EventValueText(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // A plain if would not compile, since a number does not convert to std::string.
            if constexpr (std::is_same_v<V, std::monostate>) return {};
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return fmt::format("{}", v);
        },
        value);
}

}  // namespace MorvaneSDK::Analytics
