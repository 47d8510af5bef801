#include "engine/net/Network.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "PingExpectations.h"

namespace {

using Engine::Network;
using namespace std::chrono_literals;

// Generous: the sanitizer build and a busy machine add their own delays.
constexpr auto kSlack = 2s;

TEST(Network, ListsTheLoopbackInterfaceWithItsAddress) {
    const auto interfaces = Network::Interfaces();
    auto loopback = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; });
    ASSERT_NE(loopback, interfaces.end());
    EXPECT_FALSE(loopback->name.empty());
    EXPECT_TRUE(loopback->up);
    EXPECT_NE(std::find(loopback->ipv4Addresses.begin(), loopback->ipv4Addresses.end(), "127.0.0.1"),
              loopback->ipv4Addresses.end());
    for (const auto& i : interfaces) {
        EXPECT_EQ(std::count_if(interfaces.begin(), interfaces.end(), [&](const auto& j) { return j.name == i.name; }),
                  1)
            << i.name << " listed twice";
    }
}

TEST(Network, InterfacesCarryTheOperationalStateTheSystemReports) {
    using State = Engine::NetworkInterface::OperationalState;
    const std::pair<const char*, State> states[] = {
        {"up", State::Up}, {"down", State::Down}, {"unknown", State::Unknown}, {"dormant", State::Dormant},
        {"lowerlayerdown", State::LowerLayerDown}};
    for (const auto& i : Network::Interfaces()) {
        std::ifstream in("/sys/class/net/" + i.name + "/operstate");
        std::string text;
        if (!std::getline(in, text)) continue;
        for (const auto& [name, state] : states) {
            if (text == name) {
                EXPECT_EQ(i.operationalState, state) << i.name << " reads " << text;
            }
        }
    }
}

TEST(Network, ReachableFollowsTheInterfacesUntilOverridden) {
    const auto interfaces = Network::Interfaces();
    const bool expected = std::any_of(interfaces.begin(), interfaces.end(), [](const auto& i) {
        return i.up && !i.loopback && !i.ipv4Addresses.empty();
    });
    EXPECT_FALSE(Network::ReachabilityOverride().has_value());
    EXPECT_EQ(Network::IsReachable(), expected);

    Network::SetReachabilityOverride(!expected);
    EXPECT_EQ(Network::IsReachable(), !expected);
    EXPECT_EQ(Network::ReachabilityOverride(), std::optional<bool>(!expected));

    Network::SetReachabilityOverride(expected);
    EXPECT_EQ(Network::IsReachable(), expected);

    Network::SetReachabilityOverride(std::nullopt);
    EXPECT_FALSE(Network::ReachabilityOverride().has_value());
    EXPECT_EQ(Network::IsReachable(), expected);
}

TEST(Network, PingOfLoopbackAnswersOrSaysWhyNot) {
    const auto start = std::chrono::steady_clock::now();
    const auto result = Network::Ping("127.0.0.1", 1000ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms + kSlack);
    Testing::ExpectWellFormed(result);
    EXPECT_EQ(result.address, "127.0.0.1");
    if (!result.success) {
        std::printf("loopback ping failed: %s\n", result.error.c_str());
    }
}

// A name the resolver refuses by its form, so the test never waits on a name server.
constexpr const char* kUnresolvable = "no such host";

TEST(Network, PingOfAHostThatDoesNotResolveFailsCleanly) {
    for (const char* host : {kUnresolvable, ""}) {
        SCOPED_TRACE(host);
        const auto result = Network::Ping(host, 200ms);
        EXPECT_FALSE(result.success);
        EXPECT_TRUE(result.address.empty());
        Testing::ExpectWellFormed(result);
    }
    EXPECT_NE(Network::Ping(kUnresolvable, 200ms).error.find(kUnresolvable), std::string::npos);
}

TEST(Network, PingOfANonRoutableAddressEndsWithinItsTimeOut) {
    // TEST-NET-3 (RFC 5737): nothing answers; a network may also refuse it at once.
    constexpr auto kTimeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const auto result = Network::Ping("203.0.113.1", kTimeout);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.success);
    Testing::ExpectWellFormed(result);
    EXPECT_LT(elapsed, kTimeout + kSlack);
    if (result.error.find("within") != std::string::npos) {
        EXPECT_GE(elapsed, kTimeout);
    }
}

}  // namespace
