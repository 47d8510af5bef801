/*
 * Plays the store's part in a review: each call counts itself, picks its result at once and posts
 * the completion to the main-thread queue, so callers get an unfinished operation back.
 */
#include "engine/store/DesktopReviewClient.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"

namespace Engine {

std::shared_ptr<ReviewRequestOperation> DesktopReviewClient::RequestReviewFlow() {
    ++requests_;
    auto operation = std::make_shared<ReviewRequestOperation>();
    const ReviewErrorCode error = requestError;
    // Real tickets start at 1; a failed request carries 0 and uses up no number.
    const ReviewTicket ticket{error == ReviewErrorCode::NoError ? nextTicket_++ : 0};
    MainThreadQueue::Post([operation, error, ticket] { operation->Finish(error, ticket); });
    return operation;
}

std::shared_ptr<ReviewFlowOperation> DesktopReviewClient::LaunchReviewFlow(ReviewTicket ticket) {
    ++launches_;
    auto operation = std::make_shared<ReviewFlowOperation>();
    // Ticket 0 is refused whatever launchError says.
    const ReviewErrorCode error = ticket.id == 0 ? ReviewErrorCode::InvalidRequest : launchError;
    if (error == ReviewErrorCode::NoError) Log::Info("In-app review: the store's review flow would open here");
    MainThreadQueue::Post([operation, error] { operation->Finish(error); });
    return operation;
}

}  // namespace Engine
