/*
 * Lists the machine's network interfaces, judges reachability from them and measures a round trip
 * with one ICMP echo over IPv4. A ping resolves the host, opens an unprivileged or raw socket,
 * sends a request and then filters what arrives until its own reply or the deadline comes.
 * Failures come back in the result with an error text, and the socket closes on each return path.
 * The reachability override and the sequence counter are the shared state, both atomic; the
 * override does not affect Ping or Interfaces.
 */
#include "engine/net/Network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// -1: no override; 0 or 1: the reported state.
std::atomic<int> g_reachabilityOverride{-1};
// Shared by all pings in the process, so that concurrent ones carry different sequence numbers; it
// wraps from 65535 to 0.
std::atomic<std::uint16_t> g_nextSequence{1};

// strerror_r comes in a GNU and an XSI flavour; these pick the text out of either.
[[maybe_unused]] const char* ErrorText(int rc, const char* buffer) { return rc == 0 ? buffer : "unknown error"; }
[[maybe_unused]] const char* ErrorText(const char* text, const char*) { return text; }

std::string SystemError(int error) {
    char buffer[256] = {};
    return ErrorText(strerror_r(error, buffer, sizeof(buffer)), buffer);
}

// Owns the descriptor and closes it once; a negative one is held but never closed. Copying is
// disabled because two owners would close the same number twice.
class SocketGuard {
public:
    explicit SocketGuard(int fd) : fd_(fd) {}
    ~SocketGuard() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    SocketGuard(const SocketGuard&) = delete;
    SocketGuard& operator=(const SocketGuard&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// The Internet checksum: the one's complement of the one's complement sum of big-endian 16-bit
// words. Bytes 08 00 00 01 sum to 0x0801 and give 0xF7FE.
std::uint16_t Checksum(const std::uint8_t* data, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    }
    if (length % 2 != 0) {
        // An odd last byte counts as the high half of a word padded with zero.
        sum += static_cast<std::uint32_t>(data[length - 1] << 8);
    }
    // Carries are folded back into the low half: 0x1FFFE becomes 0xFFFE + 1 = 0xFFFF.
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    // In network order, because the caller copies the bytes straight into the packet.
    return htons(static_cast<std::uint16_t>(~sum));
}

PingResult Failure(PingResult result, std::string error) {
    result.success = false;
    result.roundTrip = {};
    result.error = std::move(error);
    return result;
}

bool Resolve(const std::string& host, sockaddr_in& target, std::string& error) {
    target = {};
    target.sin_family = AF_INET;
    // A dotted address is taken directly, with no name lookup.
    if (inet_pton(AF_INET, host.c_str(), &target.sin_addr) == 1) {
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || found == nullptr) {
        const std::string reason = rc == EAI_SYSTEM ? SystemError(errno) : gai_strerror(rc);
        error = fmt::format("cannot resolve \"{}\": {}", host, reason);
        if (found != nullptr) {
            freeaddrinfo(found);
        }
        return false;
    }
    // The first address found is used; it is copied before the list is freed.
    target.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

// Errors that mean this kind of socket is denied or unsupported here. Others, such as running out
// of descriptors, would not be cured by trying the raw kind, so they end the attempt.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == ESOCKTNOSUPPORT ||
           error == EAFNOSUPPORT;
}

// An ICMP echo socket: the unprivileged datagram kind, where the kernel fills in the identifier
// and hands over only the replies to this socket, without their IP header; or a raw one, which
// sees every ICMP packet the host receives, IP header first.
struct EchoSocket {
    int fd = -1;
    bool raw = false;
    // Set when fd < 0.
    std::string error;
    // True when both kinds were refused, which sets a lack of permission or support apart from
    // other errors.
    bool unavailable = false;
};

EchoSocket OpenEchoSocket() {
    EchoSocket opened;
    opened.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (opened.fd >= 0) return opened;
    // Saved now, since the next socket call may overwrite errno.
    const int datagramError = errno;
    if (!IsRefusal(datagramError)) {
        opened.error = "cannot open an ICMP echo socket: " + SystemError(datagramError);
        return opened;
    }
    opened.fd = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    opened.raw = true;
    if (opened.fd >= 0) return opened;
    const int rawError = errno;
    if (!IsRefusal(rawError)) {
        opened.error = "cannot open a raw ICMP socket: " + SystemError(rawError);
        return opened;
    }
    opened.unavailable = true;
    opened.error = fmt::format(
        "this process may open no ICMP echo socket: unprivileged ones are refused ({}; net.ipv4.ping_group_range) "
        "and raw ones too ({}; they need CAP_NET_RAW)",
        SystemError(datagramError), SystemError(rawError));
    return opened;
}

// The ICMP message in what a socket received: after the IP header on a raw socket.
std::optional<std::pair<const std::uint8_t*, std::size_t>> IcmpPart(const std::uint8_t* data, std::size_t size, bool raw) {
    if (!raw) return std::make_pair(data, size);
    // 20 bytes is the shortest IPv4 header, and the high nibble of the first byte is the version.
    if (size < 20 || (data[0] >> 4) != 4) return std::nullopt;
    // The low nibble counts 32-bit words: 0x45 gives 5 * 4 = 20 bytes, more when the header has
    // options.
    const std::size_t headerBytes = static_cast<std::size_t>(data[0] & 0x0F) * 4;
    if (headerBytes < 20 || headerBytes > size) return std::nullopt;
    return std::make_pair(data + headerBytes, size - headerBytes);
}

// The kernel's operstate text; the flags decide where the system has none to read.
NetworkInterface::OperationalState ReadOperationalState(const std::string& name, bool running) {
    using State = NetworkInterface::OperationalState;
    std::string text;
    // A slash in the name would point the path elsewhere; text then stays empty and the flag
    // decides.
    if (name.find('/') == std::string::npos) {
        std::ifstream in("/sys/class/net/" + name + "/operstate");
        std::getline(in, text);
    }
    if (text == "up") return State::Up;
    if (text == "unknown") return State::Unknown;
    if (text == "down") return State::Down;
    if (text == "lowerlayerdown") return State::LowerLayerDown;
    if (text == "dormant") return State::Dormant;
    if (text == "testing") return State::Testing;
    if (text == "notpresent") return State::NotPresent;
    return running ? State::Up : State::Down;
}

}  // namespace

// Sends nothing: without an override, one interface that is up, is not loopback and has an IPv4
// address is enough. An empty interface list, also the outcome of a failed listing, gives false.
bool Network::IsReachable() {
    const int forced = g_reachabilityOverride.load(std::memory_order_relaxed);
    if (forced >= 0) {
        return forced == 1;
    }
    const auto interfaces = Interfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
        return i.up && !i.loopback && !i.ipv4Addresses.empty();
    });
}

void Network::SetReachabilityOverride(std::optional<bool> reachable) {
    // Relaxed order suffices, as no other data is published with this value.
    g_reachabilityOverride.store(reachable ? (*reachable ? 1 : 0) : -1, std::memory_order_relaxed);
}

std::optional<bool> Network::ReachabilityOverride() {
    const int forced = g_reachabilityOverride.load(std::memory_order_relaxed);
    if (forced < 0) {
        return std::nullopt;
    }
    return forced == 1;
}

std::vector<NetworkInterface> Network::Interfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning("Network: cannot list the network interfaces: {}", SystemError(errno));
        return {};
    }
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr) {
            continue;
        }
        // The system gives one entry per address; gather them under their interface, in order.
        auto it = std::find_if(interfaces.begin(), interfaces.end(),
                               [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
        // The flags come from the interface's first entry. One without an IPv4 address is listed
        // too, with an empty address list.
        if (it == interfaces.end()) {
            NetworkInterface added;
            added.name = entry->ifa_name;
            added.up = (entry->ifa_flags & IFF_UP) != 0;
            added.running = (entry->ifa_flags & IFF_RUNNING) != 0;
            added.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
            interfaces.push_back(std::move(added));
            it = interfaces.end() - 1;
        }
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET) {
            char text[INET_ADDRSTRLEN] = {};
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)) != nullptr) {
                it->ipv4Addresses.emplace_back(text);
            }
        }
    }
    freeifaddrs(list);
    for (NetworkInterface& i : interfaces) i.operationalState = ReadOperationalState(i.name, i.running);
    return interfaces;
}

PingResult Network::Ping(const std::string& host, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    PingResult result;
    if (host.empty()) {
        return Failure(std::move(result), "no host to ping");
    }
    // The cap keeps the deadline arithmetic on the nanosecond clock from overflowing.
    timeout = std::clamp(timeout, std::chrono::milliseconds(0), std::chrono::milliseconds(std::chrono::hours(24)));

    sockaddr_in target{};
    std::string error;
    if (!Resolve(host, target, error)) {
        return Failure(std::move(result), std::move(error));
    }
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &target.sin_addr, text, sizeof(text));
    // Set before the socket is opened so that later failures still report the address.
    result.address = text;

    EchoSocket echo = OpenEchoSocket();
    // Takes ownership at once, so the returns below need no close.
    SocketGuard socket(echo.fd);
    if (socket.Get() < 0) {
        result = Failure(std::move(result), std::move(echo.error));
        result.unavailable = echo.unavailable;
        return result;
    }

    // A datagram socket's kernel sets the identifier to the socket's own and delivers only the
    // replies that carry it; a raw socket sees every echo reply the host gets, so the reply must
    // also come from the target and carry our identifier. Sequence and payload match either way.
    const std::uint16_t sequence = g_nextSequence.fetch_add(1, std::memory_order_relaxed);
    const auto identifier = static_cast<std::uint16_t>(std::random_device{}());
    std::array<std::uint8_t, sizeof(icmphdr) + 32> request{};
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.code = 0;
    header.un.echo.id = htons(identifier);
    header.un.echo.sequence = htons(sequence);
    std::memcpy(request.data(), &header, sizeof(header));
    for (std::size_t i = sizeof(icmphdr); i < request.size(); ++i) {
        // A pattern that varies with the sequence: with sequence 1, byte 8 holds 9. It is compared
        // with the reply below.
        request[i] = static_cast<std::uint8_t>(i ^ sequence);
    }
    // Runs last, over header and payload, while the checksum field is still zero as the algorithm
    // requires.
    const std::uint16_t checksum = Checksum(request.data(), request.size());
    std::memcpy(request.data() + offsetof(icmphdr, checksum), &checksum, sizeof(checksum));

    const Clock::time_point sent = Clock::now();
    // The deadline is fixed once, so unrelated packets and interrupted waits do not extend it.
    const Clock::time_point deadline = sent + timeout;
    ssize_t rc;
    do {
        rc = ::sendto(socket.Get(), request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                      sizeof(target));
    } while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        // The message reads the address: the result is copied, not moved, since arguments have no order.
        return Failure(result, fmt::format("cannot send to {}: {}", result.address, SystemError(errno)));
    }

    std::array<std::uint8_t, 1500> reply{};
    for (;;) {
        // Rounded up so that the last 0.4 ms still wait 1 ms instead of counting as expired. A
        // zero timeout sends the request but ends here without reading.
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (remaining.count() <= 0) {
            break;
        }
        pollfd waiting{socket.Get(), POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::min<long long>(remaining.count(), 1 << 30)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return Failure(std::move(result), "waiting for the reply failed: " + SystemError(errno));
        }
        if (ready == 0) {
            break;
        }
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t received =
            ::recvfrom(socket.Get(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0) {
            // Readiness is a hint: the socket is non-blocking and may have nothing to read after
            // all, so wait again.
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                continue;
            }
            return Failure(result, fmt::format("no reply from {}: {}", result.address, SystemError(errno)));
        }
        // Taken before the checks so that their cost stays out of the round trip.
        const Clock::time_point arrived = Clock::now();
        const auto icmp = IcmpPart(reply.data(), static_cast<std::size_t>(received), echo.raw);
        // The length test comes first: it keeps the header copy and payload comparison inside the
        // received bytes. A reply is as long as the request, 8 + 32 = 40.
        if (!icmp || icmp->second != request.size()) {
            continue;
        }
        if (echo.raw && from.sin_addr.s_addr != target.sin_addr.s_addr) {
            continue;
        }
        icmphdr answer{};
        std::memcpy(&answer, icmp->first, sizeof(answer));
        // A raw socket pinging its own host also sees the outgoing request; the type tells it from
        // the reply.
        if (answer.type != ICMP_ECHOREPLY || ntohs(answer.un.echo.sequence) != sequence ||
            (echo.raw && ntohs(answer.un.echo.id) != identifier) ||
            !std::equal(request.begin() + sizeof(icmphdr), request.end(), icmp->first + sizeof(icmphdr))) {
            continue;
        }
        result.success = true;
        // A round trip under one microsecond would truncate to 0, so success reports at least 1.
        result.roundTrip = std::max(std::chrono::duration_cast<std::chrono::microseconds>(arrived - sent),
                                    std::chrono::microseconds(1));
        return result;
    }
    return Failure(result, fmt::format("no reply from {} within {} ms", result.address, timeout.count()));
}

}  // namespace Engine
