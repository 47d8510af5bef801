#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetworkInterface.h"
#include "engine/net/PingResult.h"

namespace Engine {

// The device's network as the system reports it. Every call may be made from any thread.
class Network {
public:
    // Whether the device reports a network: the override when one is set, otherwise whether some
    // interface other than loopback is up and has an IPv4 address. It does not prove that any
    // server can be reached.
    static bool IsReachable();

    // Process-wide; tests and an offline switch set it, std::nullopt returns to the real state.
    static void SetReachabilityOverride(std::optional<bool> reachable);
    static std::optional<bool> ReachabilityOverride();

    // Empty, with one log line, when the system will not list them.
    static std::vector<NetworkInterface> Interfaces();

    // One ICMP echo, IPv4 only, over an unprivileged datagram ICMP socket where the system allows
    // them (net.ipv4.ping_group_range on Linux, which refuses every group by default), else over a
    // raw ICMP socket where the process may open one (CAP_NET_RAW). Blocks: name resolution (the
    // system resolver's own time limits; none for a dotted-quad address) and then at most
    // `timeout` waiting for the reply. Run it on a worker thread, or use PingOperation. Where
    // neither socket may be opened it fails at once with PingResult::unavailable set.
    static PingResult Ping(const std::string& host, std::chrono::milliseconds timeout);
};

}  // namespace Engine
