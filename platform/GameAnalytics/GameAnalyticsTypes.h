#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::GameAnalytics {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

// One custom field of a design event: absent, a whole number, a number or a text.
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::string>;
// Custom fields in the order they were given.
using CustomFields = std::vector<std::pair<std::string, FieldValue>>;

// The member's own name ("Start", "Sink"); a value outside the list as its number.
std::string ProgressionStatusName(GAProgressionStatus status);
std::string ResourceFlowTypeName(GAResourceFlowType flowType);

}  // namespace Platform::GameAnalytics
