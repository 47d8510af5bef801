#include "engine/http/HttpTransfer.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/http/HttpSystem.h"

namespace Engine {

HttpTransfer::HttpTransfer(HttpRequest request) : isDone_([state = state_] { return state->done; }) {
    state_->id = HttpSystem::Current().Send(std::move(request), [state = state_](HttpResponse response) {
        state->response = std::move(response);
        state->done = true;
    });
}

HttpTransfer::~HttpTransfer() {
    if (state_->done || state_->id == 0) return;
    // At process teardown the runtime (and its client, which ends every transfer) may be gone.
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    if (auto* http = runtime->GetSystem<HttpSystem>()) http->Client().Cancel(state_->id);
}

}  // namespace Engine
