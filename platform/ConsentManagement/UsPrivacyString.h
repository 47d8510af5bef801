#pragma once

#include <optional>
#include <string>

namespace Platform::ConsentManagement {

// The IAB US Privacy string: version "1", then notice given, opted out of sale and covered by
// the LSPA, each "Y", "N" or "-" (not applicable).
class UsPrivacyString {
public:
    static std::string Build(std::optional<bool> noticeGiven, std::optional<bool> optedOut, std::optional<bool> lspaCovered);
};

}  // namespace Platform::ConsentManagement
