#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

namespace Engine {

// HTTP transfers on libcurl's multi interface, driven by Poll. Not thread-safe: create it, send,
// cancel and poll on one thread (the main thread in the game); every callback runs there, inside
// Poll, never inside Send or Cancel. TLS peer and host verification are always on; redirects
// stay on http and https, and a request sent to https never leaves it.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    // Runs exactly once per sent request, unless the client is destroyed first.
    using Callback = std::function<void(HttpResponse)>;

    struct Options {
        // PEM certificates trusted in place of the system's, for a local server with a
        // certificate of its own; empty: the system's.
        std::string trustedCertificatesPem;
    };

    HttpClient();
    explicit HttpClient(Options options);
    // Pending requests are dropped; their callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer on the next Poll. Ids start at 1; 0 is never a request.
    RequestId Send(HttpRequest request, Callback callback);
    // Stops the transfer; its callback then runs on the next Poll with HttpError::Cancelled.
    // A callback whose target may be gone by then must guard itself. False when the request is
    // not in flight (unknown, or already completed).
    bool Cancel(RequestId id);
    // Non-blocking: moves the transfers on and runs the callbacks of those that ended. Callbacks
    // may send or cancel; what they start is handled from the next Poll on.
    void Poll();
    // Polls, waiting on the sockets in between, until nothing is pending or timeoutSeconds of real
    // time have passed; true when idle. For tests and shutdown, never for the frame.
    bool PollUntilIdle(double timeoutSeconds);
    // Requests sent whose callbacks have not run yet.
    std::size_t Pending() const;

private:
    struct Transfer;

    void Finish(Transfer& transfer, int curlResult);
    void Deliver();

    Options options_;
    void* multi_ = nullptr;  // CURLM*
    RequestId nextId_ = 1;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> active_;
    // Ended or cancelled, waiting for their callbacks, in the order they ended.
    std::vector<std::unique_ptr<Transfer>> ready_;
};

}  // namespace Engine
