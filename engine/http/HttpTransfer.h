#pragma once

#include <functional>
#include <memory>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

namespace Engine {

// One request, sent at construction through the current runtime's HTTP client, for a routine to
// wait on: `co_await WaitUntil{transfer.IsDone()};`, then read Response(). Ending the transfer
// while its request is in flight cancels the request, so a routine that ends early (its host went
// away) leaves nothing running. Main thread only.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool Done() const { return state_->done; }
    // The predicate of Done, named as the waits need it; valid as long as the transfer.
    const std::function<bool()>& IsDone() const { return isDone_; }
    // The answer; meaningful once Done.
    const HttpResponse& Response() const { return state_->response; }

private:
    struct State {
        HttpClient::RequestId id = 0;
        bool done = false;
        HttpResponse response;
    };
    // Shared with the completion callback, which may outlive a cancelled transfer.
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::function<bool()> isDone_;
};

}  // namespace Engine
