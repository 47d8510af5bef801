#pragma once

#include <string>
#include <vector>

namespace Engine {

// One network interface as the system lists it.
struct NetworkInterface {
    std::string name;
    bool up = false;       // administratively up (IFF_UP)
    bool running = false;  // operational: up with a working link (IFF_RUNNING)
    bool loopback = false;
    std::vector<std::string> ipv4Addresses;  // dotted quads, in the system's order
};

}  // namespace Engine
