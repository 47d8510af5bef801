#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace Engine {

// The store's answers to the in-app review calls.
enum class ReviewErrorCode { NoError, PlayStoreNotFound, InvalidRequest, ErrorOperationFailed };

std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a successful review request hands back; the flow is launched with it.
struct ReviewTicket {
    std::uint64_t id = 0;
};

class ReviewRequestOperation final : public AsyncOperation {
public:
    ReviewErrorCode Error() const { return error_; }
    // Valid when done without an error.
    ReviewTicket Ticket() const { return ticket_; }
    void Finish(ReviewErrorCode error, ReviewTicket ticket) {
        error_ = error;
        ticket_ = ticket;
        Complete();
    }

private:
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    ReviewTicket ticket_;
};

// Done when the flow has finished; nothing tells whether the player rated, or how.
class ReviewFlowOperation final : public AsyncOperation {
public:
    ReviewErrorCode Error() const { return error_; }
    bool IsSuccessful() const { return successful_; }
    void Finish(ReviewErrorCode error) {
        error_ = error;
        successful_ = error == ReviewErrorCode::NoError;
        Complete();
    }

private:
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    bool successful_ = false;
};

}  // namespace Engine
