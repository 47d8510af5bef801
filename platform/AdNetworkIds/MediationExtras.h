#pragma once

#include <functional>
#include <string>

namespace Platform::AdNetworkIds {

// The ad-mediation SDK's global extra parameter, as the identity controllers hand it their
// identifiers. Every call is recorded (sdk "mediation"); the program connects the mediation SDK's
// own call at start, and without a connection the parameter is only recorded. An empty value
// clears the parameter. Main thread only.
class MediationExtras {
public:
    static constexpr const char* SDK = "mediation";

    static void SetExtraParameter(const std::string& name, const std::string& value);
    // Null disconnects.
    static void Connect(std::function<void(const std::string& name, const std::string& value)> setExtraParameter);
};

}  // namespace Platform::AdNetworkIds
