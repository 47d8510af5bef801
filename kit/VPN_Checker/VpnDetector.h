#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetworkInterface.h"

namespace OvKit::VpnChecker {

// Whether one of the device's network interfaces looks like a VPN tunnel: an interface that is
// operationally up (a tunnel device whose state reads "unknown" counts when it is administratively
// up, since tunnels report no carrier), holds an IPv4 address, and whose lower-cased name contains
// "tap", "tun", "ppp", "ipsec", "pptp" or "utun". The result is kept for the frame: within a
// frame the interfaces are not scanned again. It is not kept for as long as the game clock stands
// still: the blocking overlay keeps the player in the main menu, which holds the clock at 0, and a
// tunnel closed meanwhile must be seen by the next try-again. Main thread only.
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
    // The frame of the last scan; none before the first one.
    static inline std::optional<std::int64_t> cachedFrame;
};

}  // namespace OvKit::VpnChecker
