#pragma once

#include <chrono>
#include <string>

namespace Engine {

// The outcome of one ICMP echo.
struct PingResult {
    bool success = false;
    // Positive on success, zero on failure.
    std::chrono::microseconds roundTrip{0};
    // The IPv4 address the echo went to; empty when the host did not resolve.
    std::string address;
    // Why it failed, for a log line; empty on success.
    std::string error;
    // The process may open no ICMP echo socket of any kind here: the failure says nothing about
    // the network, and no later ping will do better.
    bool unavailable = false;
};

}  // namespace Engine
