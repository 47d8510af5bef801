/*
 * Runs the store's review as two chained coroutines: the first asks for a ticket, the second
 * spends it on the launch. The ticket passes between them in a static field, so the process has a
 * single slot for it. An error at either step is logged and ends the chain, and the caller of Show
 * is not told.
 */
#include "kit/RateUsPopup/InappReviewsController.h"


#include "engine/log/Log.h"
#include "engine/store/StoreReview.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"

namespace OvKit {

void InappReviewsController::Show() {
    (void)Engine::StoreReview::Client();  // made once per process
    Coroutines::StartCoroutine(RequestReview());
}

Engine::Routine InappReviewsController::RequestReview() {
    std::shared_ptr<Engine::ReviewRequestOperation> request = Engine::StoreReview::Client().RequestReviewFlow();
    // The wait takes the base type; the typed pointer is kept to read the error and ticket
    // afterwards.
    std::shared_ptr<Engine::AsyncOperation> requested = request;
    co_await Engine::WaitForOperation{requested};
    if (request->Error() != Engine::ReviewErrorCode::NoError) {
        Engine::Log::Error("###inapprew ERR {}", Engine::ReviewErrorCodeName(request->Error()));
        co_return;
    }
    _playReviewInfo = request->Ticket();
    Coroutines::StartCoroutine(LaunchReview());
}

Engine::Routine InappReviewsController::LaunchReview() {
    if (!_playReviewInfo) co_return;
    std::shared_ptr<Engine::ReviewFlowOperation> launch = Engine::StoreReview::Client().LaunchReviewFlow(*_playReviewInfo);
    std::shared_ptr<Engine::AsyncOperation> launched = launch;
    co_await Engine::WaitForOperation{launched};
    // Cleared before the error check, so the ticket is dropped whether the launch succeeded or
    // failed.
    _playReviewInfo.reset();
    if (launch->Error() != Engine::ReviewErrorCode::NoError) {
        Engine::Log::Error("###inapprew ERR {}", Engine::ReviewErrorCodeName(launch->Error()));
        co_return;
    }
    Engine::Log::Info("###inapprew operation isDone:{} isSuccessful:{}", launch->IsDone() ? "True" : "False",
                      launch->IsSuccessful() ? "True" : "False");
}

}  // namespace OvKit
