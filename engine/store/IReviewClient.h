#pragma once

#include <memory>

#include "engine/store/ReviewOperations.h"

namespace Engine {

// The app store's in-app review flow: request a ticket, then launch the flow with it. Both
// answer asynchronously, on the main thread, at least a frame later.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    virtual std::shared_ptr<ReviewRequestOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewFlowOperation> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

}  // namespace Engine
