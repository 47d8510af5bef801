#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace MorvaneSDK::Analytics {

// One event property value: absent, a whole number, a number or a text.
using EventValue = std::variant<std::monostate, std::int64_t, double, std::string>;
// Event properties in the order they were given.
using EventProperties = std::vector<std::pair<std::string, EventValue>>;

// The text form of a value: numbers in decimal (the shortest text that reads back the same),
// texts as they are, an absent value as the empty text.
std::string EventValueText(const EventValue& value);

// An event kept by a back-end until it is initialised.
struct EventData {
    std::string name;
    // None: the event has no property table.
    std::optional<EventProperties> properties;
};

// A user property kept by a back-end until it is initialised.
struct UserPropertyData {
    std::string propertyName;
    std::string value;
};

}  // namespace MorvaneSDK::Analytics
