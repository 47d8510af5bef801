/*
 * Keeps each bid request with its callbacks in one list and answers it by its index there. LoadAd
 * posts the scripted answer to the main-thread queue, and that answer goes through AnswerBid or
 * AnswerFailure, as a held request's does.
 */
#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"

namespace Platform::HeaderBidding {

BidResponse RecordingHeaderBiddingSdk::TestBid(const BidRequest& request) {
    // Slot "s1" at 320 by 50 gives "test-bid:s1" and "t320x50p1".
    return {request.slotId, request.width, request.height, "test-bid:" + request.slotId, fmt::format("t{}x{}p1", request.width, request.height)};
}

void RecordingHeaderBiddingSdk::LoadAd(const BidRequest& request, Success onSuccess, Failure onFailure) {
    requests_.push_back({request, std::move(onSuccess), std::move(onFailure), false});
    if (answer_ == Answer::Hold) return;
    const std::size_t index = requests_.size() - 1;
    const bool bid = answer_ == Answer::Bid;
    std::weak_ptr<bool> alive = alive_;
    Engine::MainThreadQueue::Post([this, alive, index, bid] {
        if (alive.expired()) return;
        if (bid) AnswerBid(index);
        else AnswerFailure(index);
    });
}

bool RecordingHeaderBiddingSdk::AnswerBid(std::size_t index) {
    if (index >= requests_.size() || requests_[index].answered) return false;
    // Marked before the callback runs, so a nested answer to the same index returns false.
    requests_[index].answered = true;
    // Copied out, since the callback may call LoadAd and the growing vector would move its
    // elements.
    const Success onSuccess = requests_[index].onSuccess;
    if (onSuccess) onSuccess(TestBid(requests_[index].request));
    return true;
}

bool RecordingHeaderBiddingSdk::AnswerFailure(std::size_t index, BidError error) {
    if (index >= requests_.size() || requests_[index].answered) return false;
    requests_[index].answered = true;
    const Failure onFailure = requests_[index].onFailure;
    if (onFailure) onFailure(error);
    return true;
}

void RecordingHeaderBiddingSdk::Reset() {
    requests_.clear();
    answer_ = Answer::Bid;
    appId_.reset();
    testMode_.reset();
    logging_.reset();
    // Expires the posted answers; an old index 0 would otherwise answer the next case's first
    // request.
    alive_ = std::make_shared<bool>(true);
}

}  // namespace Platform::HeaderBidding
