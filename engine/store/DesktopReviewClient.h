#pragma once

#include <string>

#include "engine/store/IReviewClient.h"

namespace Engine {

// The desktop's review flow: there is no store app, so a launched flow is only recorded and
// logged. Tests script the answers' errors.
class DesktopReviewClient final : public IReviewClient {
public:
    std::shared_ptr<ReviewRequestOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewFlowOperation> LaunchReviewFlow(ReviewTicket ticket) override;

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int Requests() const { return requests_; }
    int Launches() const { return launches_; }

private:
    int requests_ = 0;
    int launches_ = 0;
    std::uint64_t nextTicket_ = 1;
};

}  // namespace Engine
