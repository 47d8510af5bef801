/*
 * Scans the network interfaces for a name that looks like a tunnel and keeps the result for the
 * current frame. IsVpnDetected fills the kept result and the found name together, so the name
 * belongs to the latest scan.
 */
#include "kit/VPN_Checker/VpnDetector.h"

#include <algorithm>
#include <cctype>

#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::VpnChecker {
namespace {

VpnDetector::InterfaceSource& Source() {
    static VpnDetector::InterfaceSource source;
    return source;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsOperational(const Engine::NetworkInterface& i) {
    using State = Engine::NetworkInterface::OperationalState;
    // A state other than Up or Unknown rules the interface out, even if its up flag is set.
    return i.operationalState == State::Up || (i.operationalState == State::Unknown && i.up);
}

void Log(const std::string& message) { OvLogger::Log("VpnCheck: " + message, false, false); }

}  // namespace

const std::vector<std::string>& VpnDetector::Markers() {
    static const std::vector<std::string> markers = {"tap", "tun", "ppp", "ipsec", "pptp", "utun"};
    return markers;
}

void VpnDetector::SetInterfaceSource(InterfaceSource source) {
    Source() = std::move(source);
    // Without this, a call in the same frame would still return the answer of the former source.
    cachedFrame.reset();
    cachedVpnFound = false;
    foundVpnInterfaceName_.clear();
}

bool VpnDetector::IsVpnDetected() {
    const std::int64_t now = Engine::Time::FrameCount();
    // Two calls in frame 100 scan once; a call in frame 101 scans again.
    if (cachedFrame && *cachedFrame == now) return cachedVpnFound;
    foundVpnInterfaceName_.clear();
    const std::vector<Engine::NetworkInterface> interfaces = Source() ? Source()() : Engine::Network::Interfaces();
    for (const Engine::NetworkInterface& i : interfaces) {
        if (!IsOperational(i) || i.ipv4Addresses.empty()) continue;
        const std::string name = Lower(i.name);
        for (const std::string& marker : Markers()) {
            // The marker may stand anywhere in the name: "utun3" already matches at "tun".
            if (name.find(marker) == std::string::npos) continue;
            Log("Vpn interface " + i.name + " FOUND!");
            // The system's own spelling is kept, not the lower-cased copy used for the match.
            foundVpnInterfaceName_ = i.name;
            cachedFrame = now;
            cachedVpnFound = true;
            return true;
        }
    }
    Log("There is no vpn network interface.");
    cachedFrame = now;
    cachedVpnFound = false;
    return false;
}

}  // namespace OvKit::VpnChecker
