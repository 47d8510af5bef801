#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace KindralApi::Requests {

// A query record's properties as name and text, in declaration order; none or an empty text
// leaves the pair out of the query.
using QueryPairs = OvKit::UrlBuilder::QueryData;

// The text form of a query property.
inline std::optional<std::string> QueryText(const std::string& value) { return value; }
inline std::optional<std::string> QueryText(const std::optional<int>& value) {
    if (!value) return std::nullopt;
    return std::to_string(*value);
}
inline std::optional<std::string> QueryText(const std::optional<bool>& value) {
    if (!value) return std::nullopt;
    return std::string(*value ? "true" : "false");
}

}  // namespace KindralApi::Requests

#define KINDRAL_QUERY_PAIR(member) {#member, ::KindralApi::Requests::QueryText(member)},

// Declares the record's query properties: the listed members, in this order, under their own
// names. Use inside the record, listing its members in declaration order.
#define KINDRAL_QUERY_PROPERTIES(...)                                                        \
    ::KindralApi::Requests::QueryPairs QueryProperties() const {                             \
        return {NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KINDRAL_QUERY_PAIR, __VA_ARGS__))}; \
    }

// A record without query properties.
#define KINDRAL_NO_QUERY_PROPERTIES \
    ::KindralApi::Requests::QueryPairs QueryProperties() const { return {}; }
