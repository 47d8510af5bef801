#pragma once

#include "engine/core/RuntimeSystem.h"
#include "engine/http/HttpClient.h"

namespace Engine {

// The running engine's HTTP client, polled at the start of every frame so that completions run
// on the main thread before the frame's components.
class HttpSystem final : public RuntimeSystem {
public:
    void BeginFrame() override { client_.Poll(); }
    HttpClient& Client() { return client_; }

    // The current runtime's client (see Runtime::RequireSystem).
    static HttpClient& Current();

private:
    HttpClient client_;
};

}  // namespace Engine
