#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OvKit::VpnChecker {

// The sanity check's answer. Only isValidUser decides; the rest goes to analytics.
struct ServerResponseData {
    bool isValidUser = false;
    bool isFromAllowedCountry = false;
    bool isUsingVpn = false;
    std::string fraudScore;

    // A JSON object: a missing or non-bool flag reads false; fraudScore is a text, a number's
    // text, or "" when absent. Nothing (after a log line) when the text is no JSON object.
    static std::optional<ServerResponseData> FromJson(std::string_view json);
};

}  // namespace OvKit::VpnChecker
