#pragma once

#include <functional>
#include <string>

#include "engine/crypto/CryptoResult.h"
#include "engine/http/HttpResponse.h"

namespace OvKit {

class ConditionWaitActionQueue;
// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// Whether the device reports a network, and a shared queue of actions waiting for one.
class OvNetworking {
    friend struct OvKit::KitStateAccess;

public:
    // Seconds of game time between checks while waiting for a network.
    static constexpr float WAIT_DELAY = 5.0f;
    static constexpr const char* USER_AGENT =
        "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/114.0.0.0 "
        "Safari/537.36";

    // The device reports a network; it does not prove that a server is reachable.
    static bool isInternetConnectionAvailable();
    // At once when a network is reported; else when the queue's poll (every WAIT_DELAY seconds of
    // game time, re-tested before each action) first finds one. There is no time-out.
    static void WaitInternetConnection(std::function<void()> a);

    // Blocking helpers: each waits for the whole transfer (at most the default request time-out)
    // on the calling thread, so never call them from the frame.
    static std::string GetWWW(const std::string& uri);
    // False when the transfer failed or the file could not be written.
    static bool SaveLinkToFile(const std::string& uri, const std::string& path);
    static Engine::HttpResponse Download(const std::string& uri);
    static std::string DownloadString(const std::string& uri);
    static Engine::Bytes DownloadBytes(const std::string& uri);

private:
    static ConditionWaitActionQueue& WaitQueue();
};

// A facade over OvNetworking's two operations.
class NetworkManager {
public:
    bool isInternetConnectionAvailable() const { return OvNetworking::isInternetConnectionAvailable(); }
    void WaitInternetConnection(std::function<void()> a) const { OvNetworking::WaitInternetConnection(std::move(a)); }
};

}  // namespace OvKit
