#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetworkInterface.h"

namespace OvKit::VpnChecker {

// Whether one of the device's network interfaces looks like a VPN tunnel: an interface that is
// operationally up (a tunnel device whose state reads "unknown" counts when it is administratively
// up, since tunnels report no carrier), holds an IPv4 address, and whose lower-cased name contains
// "tap", "tun", "ppp", "ipsec", "pptp" or "utun". The result is kept for one reading of the game
// clock: within a frame, and while the clock stands still, the interfaces are not scanned again.
// Main thread only.
class VpnDetector {
public:
    using InterfaceSource = std::function<std::vector<Engine::NetworkInterface>()>;

    static bool IsVpnDetected();
    // The interface the last scan found, as the system names it; "" after a scan that found none.
    static const std::string& FoundVpnInterfaceName() { return foundVpnInterfaceName_; }

    // Where the interfaces come from: the system's list unless replaced (tests); null restores it.
    // Forgets the kept result.
    static void SetInterfaceSource(InterfaceSource source);

    // The markers, in the order they are tested.
    static const std::vector<std::string>& Markers();

private:
    static inline std::string foundVpnInterfaceName_;
    static inline bool cachedVpnFound = false;
    // The game clock at the last scan; none before the first one.
    static inline std::optional<double> cachedTimestamp;
};

}  // namespace OvKit::VpnChecker
