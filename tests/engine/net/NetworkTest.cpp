#include "engine/net/Network.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <grp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Whether this process may open an ICMP socket of that type, asked of the system directly.
bool MayOpen(int type) {
    const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Empty when a loopback ping does what this process's rights allow: an answer where some echo
// socket may be opened, else an at-once failure marked unavailable.
std::string LoopbackPingProblem() {
    const bool allowed = MayOpen(SOCK_DGRAM) || MayOpen(SOCK_RAW);
    const auto result = Network::Ping("127.0.0.1", 2000ms);
    if (allowed && !result.success) return "no answer although an echo socket may be opened: " + result.error;
    if (allowed) return result.unavailable ? "an answered ping marked unavailable" : "";
    if (result.success || !result.unavailable) return "neither socket may be opened, yet: " + result.error;
    return result.error.find("CAP_NET_RAW") != std::string::npos ? "" : "the reason does not say so: " + result.error;
}

TEST(Network, PingOfLoopbackIsAnsweredWhereverAnyEchoSocketMayBeOpened) {
    // A stock Linux kernel refuses unprivileged echo sockets to every group; raw ones remain for
    // a process with CAP_NET_RAW.
    EXPECT_EQ(LoopbackPingProblem(), "");
}

TEST(Network, PingWithoutTheRightsForAnyEchoSocketSaysItIsUnavailable) {
    if (::geteuid() != 0) {
        // Already unprivileged: this run shows the case the other test does not.
        EXPECT_EQ(LoopbackPingProblem(), "");
        return;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // nobody: no CAP_NET_RAW, and a group a stock kernel refuses echo sockets to.
        const gid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) _exit(3);
        const std::string problem = LoopbackPingProblem();
        if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
        _exit(problem.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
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
