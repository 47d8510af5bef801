/*
 * Reports whether a network is there, queues actions until one is, and offers downloads that block
 * the calling thread. The blocking helpers all go through one GET routine, and differ in whether
 * they send the browser User-Agent and in what they hand back. Waiting actions share a single
 * queue, created on first use, that tests the network state at a fixed delay.
 */
#include "kit/OvUtils/OvNetworking/OvNetworking.h"

#include <fstream>
#include <optional>

#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"

namespace OvKit {
namespace {

// Makes a synchronous call out of the callback-style client: the callback stores the answer in a
// local, and polling on this thread drives the transfer. With the default setting of 30 seconds
// the transfer may take 30 and the polling loop 35.
Engine::HttpResponse BlockingGet(const std::string& uri, bool withUserAgent) {
    Engine::HttpRequest request = Engine::HttpRequest::Get(uri);
    if (withUserAgent) request.headers.emplace_back("User-Agent", OvNetworking::USER_AGENT);
    const double timeout = OvNetworkingSettings::i().RequestTimeoutSeconds();
    request.timeoutSeconds = timeout;
    request.maxBodyBytes = OvNetworkingSettings::i().MaxAnswerBytes();
    Engine::HttpClient client;
    std::optional<Engine::HttpResponse> received;
    client.Send(std::move(request), [&](Engine::HttpResponse response) { received = std::move(response); });
    // The client's own time-out ends the transfer first; this bound only guards the loop.
    client.PollUntilIdle(timeout + 5.0);
    // Callers get an ordinary failed response with the Timeout error, so they need no separate
    // case for a missing answer.
    if (!received) {
        Engine::HttpResponse failed;
        failed.error = Engine::HttpError::Timeout;
        failed.errorMessage = "no answer in time";
        return failed;
    }
    return std::move(*received);
}

}  // namespace

ConditionWaitActionQueue& OvNetworking::WaitQueue() {
    // Kept for the process: its polling routine points at it.
    static auto* waitQueue = [] {
        auto* queue = new ConditionWaitActionQueue([] { return OvNetworking::isInternetConnectionAvailable(); },
                                                   OvNetworking::WAIT_DELAY);
        // Set before the queue is handed out, so the network is tested again ahead of each action
        // from the first one on.
        queue->CheckConditionEverytime();
        return queue;
    }();
    return *waitQueue;
}

bool OvNetworking::isInternetConnectionAvailable() { return Engine::Network::IsReachable(); }

void OvNetworking::WaitInternetConnection(std::function<void()> a) { WaitQueue().InvokeOnReady(std::move(a)); }

// The status and the error are dropped here, so an empty text can mean a failed transfer or an
// empty answer; Download keeps the two apart.
std::string OvNetworking::GetWWW(const std::string& uri) { return BlockingGet(uri, true).body; }

bool OvNetworking::SaveLinkToFile(const std::string& uri, const std::string& path) {
    const Engine::HttpResponse response = BlockingGet(uri, true);
    if (!response.Ok()) {
        Engine::Log::Warning("OvNetworking: download failed ({})", Engine::HttpErrorName(response.error));
        return false;
    }
    // Opening truncates the file, so it waits until the transfer has succeeded: a failed download
    // leaves an existing file as it was.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
    if (!out) {
        Engine::Log::Warning("OvNetworking: the downloaded file could not be written");
        return false;
    }
    return true;
}

Engine::HttpResponse OvNetworking::Download(const std::string& uri) { return BlockingGet(uri, false); }

std::string OvNetworking::DownloadString(const std::string& uri) { return BlockingGet(uri, false).body; }

Engine::Bytes OvNetworking::DownloadBytes(const std::string& uri) {
    const std::string body = BlockingGet(uri, false).body;
    // Copied by range and not as C text, so zero bytes in the body are kept.
    return Engine::Bytes(body.begin(), body.end());
}

}  // namespace OvKit
