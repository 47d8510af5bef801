#pragma once

#include <string>
#include <vector>

namespace Engine {

// One network interface as the system lists it.
struct NetworkInterface {
    // RFC 2863 operational states, as the system reports them. Tunnel devices without a carrier
    // of their own typically read Unknown while they carry traffic.
    enum class OperationalState { Unknown, NotPresent, Down, LowerLayerDown, Testing, Dormant, Up };

    std::string name;
    bool up = false;       // administratively up (IFF_UP)
    bool running = false;  // up with a working link, or a state the system cannot tell (IFF_RUNNING)
    bool loopback = false;
    OperationalState operationalState = OperationalState::Unknown;
    std::vector<std::string> ipv4Addresses;  // dotted quads, in the system's order
};

}  // namespace Engine
