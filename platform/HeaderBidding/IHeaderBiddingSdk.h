#pragma once

#include <functional>
#include <string>

#include "platform/HeaderBidding/HeaderBiddingTypes.h"

namespace Platform::HeaderBidding {

// What the header-bidding SDK does behind its static surface (HeaderBiddingSdk). Main thread
// only; answers come on a later frame, on the main thread.
class IHeaderBiddingSdk {
public:
    using Success = std::function<void(const BidResponse&)>;
    using Failure = std::function<void(const BidError&)>;

    virtual ~IHeaderBiddingSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetTestMode(bool enabled) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    // At most one of the two answers runs, once; a real SDK may send neither.
    virtual void LoadAd(const BidRequest& request, Success onSuccess, Failure onFailure) = 0;
};

}  // namespace Platform::HeaderBidding
