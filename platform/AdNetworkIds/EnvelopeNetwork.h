#pragma once

#include <string>

namespace Platform::AdNetworkIds {

// The ad network whose SDK takes the identity envelope through a setter of its own. Recording
// stand-in. Main thread only.
class EnvelopeNetwork {
public:
    static constexpr const char* SDK = "envelope-network";

    // An empty envelope clears it.
    static void SetIdentityEnvelope(const std::string& envelope);
    static void SetTestMode(bool on);
    static bool IsTestMode();
    static void Reset();
};

}  // namespace Platform::AdNetworkIds
