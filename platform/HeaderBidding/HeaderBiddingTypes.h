#pragma once

#include <string>

namespace Platform::HeaderBidding {

// Names the mediation SDK whose auction the pre-bid joins.
struct NetworkInfo {
    std::string mediation;
};

enum class BidKind { Banner, Video };

// One pre-bid: the slot and its size in pixels.
struct BidRequest {
    BidKind kind = BidKind::Banner;
    int width = 0;
    int height = 0;
    std::string slotId;
    NetworkInfo network;
};

// A bid, handed on to the mediation SDK as it is.
struct BidResponse {
    std::string slotId;
    int width = 0;
    int height = 0;
    std::string bidInfo;
    std::string pricePoint;
};

enum class BidErrorCode { NoFill = 1, NetworkError = 2, NetworkTimeout = 3, InternalError = 4, RequestError = 5 };

struct BidError {
    BidErrorCode code = BidErrorCode::InternalError;
    std::string message;
};

}  // namespace Platform::HeaderBidding
