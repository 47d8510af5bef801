#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HeaderBidding/IHeaderBiddingSdk.h"

namespace Platform::HeaderBidding {

// The header-bidding SDK as a recording stand-in: it keeps every call and answers each bid
// request on the next frame as scripted: a test bid (the default), a failure, or nothing at all
// (held until the test answers it, as a stalled network would). Main thread only.
class RecordingHeaderBiddingSdk final : public IHeaderBiddingSdk {
public:
    enum class Answer { Bid, Fail, Hold };

    struct Request {
        BidRequest request;
        Success onSuccess;
        Failure onFailure;
        bool answered = false;
    };

    // How the next requests are answered.
    void ScriptAnswer(Answer answer) { answer_ = answer; }
    const std::vector<Request>& Requests() const { return requests_; }
    const std::optional<std::string>& AppId() const { return appId_; }
    std::optional<bool> TestMode() const { return testMode_; }
    std::optional<bool> Logging() const { return logging_; }
    // Answers a held request now, inside the call; false when it was answered already.
    bool AnswerBid(std::size_t index);
    bool AnswerFailure(std::size_t index, BidError error = {BidErrorCode::NoFill, "no bid"});
    // Forgets the calls (tests put the process back between cases).
    void Reset();

    void Initialize(const std::string& appId) override { appId_ = appId; }
    void SetTestMode(bool enabled) override { testMode_ = enabled; }
    void EnableLogging(bool enabled) override { logging_ = enabled; }
    void LoadAd(const BidRequest& request, Success onSuccess, Failure onFailure) override;

    static BidResponse TestBid(const BidRequest& request);

private:
    std::vector<Request> requests_;
    Answer answer_ = Answer::Bid;
    std::optional<std::string> appId_;
    std::optional<bool> testMode_;
    std::optional<bool> logging_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform::HeaderBidding
