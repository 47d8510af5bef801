#pragma once

#include "platform/HeaderBidding/IHeaderBiddingSdk.h"

namespace Platform::HeaderBidding {

// The header-bidding SDK's static surface: every call goes to the implementation in use, the
// recording stand-in (RecordingHeaderBiddingSdk, made on first use and kept for the process)
// unless a test has put another in its place. Main thread only.
class HeaderBiddingSdk {
public:
    static IHeaderBiddingSdk& Sdk();
    // Not owned; nullptr goes back to the process's stand-in.
    static void Use(IHeaderBiddingSdk* sdk);
};

}  // namespace Platform::HeaderBidding
