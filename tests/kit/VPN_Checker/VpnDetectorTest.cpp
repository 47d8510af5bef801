/*
 * Feeds VpnDetector a made-up list of interfaces and checks which of them count as a VPN, which
 * name is reported and how often the list is read. The detector keeps one scan for the length of a
 * frame, so a test that changes the list has to step the engine before it can expect a new answer.
 * The scans counter tells a fresh scan from a reused one.
 */
#include "kit/VPN_Checker/VpnDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::NetworkInterface;
using OvKit::VpnChecker::VpnDetector;
using State = NetworkInterface::OperationalState;

// running follows from the state, true for Up and Unknown and false for the others, so the cases
// vary only in state, up, name and addresses. An empty ipv4 list stands for an interface without
// an IPv4 address.
NetworkInterface Interface(std::string name, State state, bool up, std::vector<std::string> ipv4) {
    NetworkInterface i;
    i.name = std::move(name);
    i.operationalState = state;
    i.up = up;
    i.running = state == State::Up || state == State::Unknown;
    i.ipv4Addresses = std::move(ipv4);
    return i;
}

class VpnDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda returns a copy of the list as it is at the time of the scan, so later changes
        // show only in the next scan.
        VpnDetector::SetInterfaceSource([this] {
            ++scans;
            return interfaces;
        });
    }
    // The source is static and the lambda points into this fixture, so it must be removed before
    // the fixture is destroyed.
    void TearDown() override { VpnDetector::SetInterfaceSource(nullptr); }

    Testing::EngineHarness engine;
    std::vector<NetworkInterface> interfaces;
    int scans = 0;
};

TEST_F(VpnDetectorTest, AnOperationalTunnelWithAnIpv4AddressCounts) {
    // An ordinary interface that is up and has an address. It comes first in each list, so the
    // detector must look past it and must not count it.
    const NetworkInterface lan = Interface("eth0", State::Up, true, {"192.168.1.20"});
    struct Case {
        const char* what;
        NetworkInterface tunnel;
        bool found;
    };
    // A match needs a fitting name, a working state and an IPv4 address together. With the state
    // unknown, the up flag decides; a dormant tunnel is refused even with up set. Names match on a
    // part in any case: "MyTAPAdapter" through "tap", "stunnel-bridge" through "tun".
    const Case cases[] = {
        {"up", Interface("tun0", State::Up, true, {"10.8.0.2"}), true},
        // Tunnel devices have no carrier and read "unknown" while they work.
        {"state unknown, administratively up", Interface("tun0", State::Unknown, true, {"10.8.0.2"}), true},
        {"state unknown, administratively down", Interface("tun0", State::Unknown, false, {"10.8.0.2"}), false},
        {"down", Interface("tun0", State::Down, false, {"10.8.0.2"}), false},
        {"dormant", Interface("tun0", State::Dormant, true, {"10.8.0.2"}), false},
        {"only IPv6 addresses", Interface("tun0", State::Up, true, {}), false},
        {"ppp", Interface("ppp0", State::Up, true, {"10.64.0.1"}), true},
        {"utun", Interface("utun3", State::Up, true, {"10.7.0.1"}), true},
        {"ipsec", Interface("ipsec0", State::Up, true, {"10.9.0.1"}), true},
        {"pptp", Interface("pptp1", State::Up, true, {"10.9.0.1"}), true},
        {"a marker anywhere, any case", Interface("MyTAPAdapter", State::Up, true, {"10.1.0.1"}), true},
        {"a name that merely contains one", Interface("stunnel-bridge", State::Up, true, {"10.1.0.1"}), true},
        {"no marker", Interface("wlan0", State::Up, true, {"10.1.0.1"}), false},
    };
    for (const Case& c : cases) {
        interfaces = {lan, c.tunnel};
        // A new frame for each case, or the scan of the case before would answer.
        engine.Step();
        EXPECT_EQ(VpnDetector::IsVpnDetected(), c.found) << c.what;
        // The name must be emptied again on a miss: the third case follows one that found tun0.
        EXPECT_EQ(VpnDetector::FoundVpnInterfaceName(), c.found ? c.tunnel.name : "") << c.what;
    }
}

TEST_F(VpnDetectorTest, TheFirstMatchingInterfaceInTheSystemsOrderIsNamed) {
    // Both tunnels match. "tap9" would come first by alphabet, so the result shows that the order
    // of the list decides.
    interfaces = {Interface("eth0", State::Up, true, {"192.168.1.20"}), Interface("wg-tun", State::Up, true, {"10.2.0.1"}),
                  Interface("tap9", State::Up, true, {"10.3.0.1"})};
    engine.Step();
    EXPECT_TRUE(VpnDetector::IsVpnDetected());
    EXPECT_EQ(VpnDetector::FoundVpnInterfaceName(), "wg-tun");
}

TEST_F(VpnDetectorTest, OneScanServesAFrameAndAStoppedClockDoesNotKeepIt) {
    interfaces = {Interface("eth0", State::Up, true, {"192.168.1.20"})};
    engine.Step();
    EXPECT_FALSE(VpnDetector::IsVpnDetected());
    interfaces.push_back(Interface("tun0", State::Up, true, {"10.8.0.2"}));
    EXPECT_FALSE(VpnDetector::IsVpnDetected()) << "the same frame reuses the scan";
    EXPECT_EQ(scans, 1);

    // With the clock stopped (the main menu under the blocking overlay) a closed tunnel must
    // still be seen at the next frame.
    Engine::Time::SetTimeScale(0.0f);
    engine.Step();
    EXPECT_TRUE(VpnDetector::IsVpnDetected());
    EXPECT_EQ(scans, 2);
    interfaces.pop_back();
    engine.Step();
    EXPECT_FALSE(VpnDetector::IsVpnDetected());
    EXPECT_FALSE(VpnDetector::IsVpnDetected());
    // Five asks in three frames made three scans.
    EXPECT_EQ(scans, 3);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(VpnDetectorTest, TheVeryFirstAskScansEvenAtGameTimeZero) {
    interfaces = {Interface("tun0", State::Up, true, {"10.8.0.2"})};
    // No step has run yet. A detector that took time 0 for the time of its last scan would believe
    // it had already scanned and would miss the tunnel.
    ASSERT_EQ(Engine::Time::GameTime(), 0.0);
    EXPECT_TRUE(VpnDetector::IsVpnDetected());
    EXPECT_EQ(scans, 1);
}

}  // namespace
