#include "platform/HeaderBidding/HeaderBiddingSdk.h"

#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"

namespace Platform::HeaderBidding {

namespace {
IHeaderBiddingSdk* inUse = nullptr;
}  // namespace

IHeaderBiddingSdk& HeaderBiddingSdk::Sdk() {
    if (inUse) return *inUse;
    static RecordingHeaderBiddingSdk* recording = new RecordingHeaderBiddingSdk();
    return *recording;
}

void HeaderBiddingSdk::Use(IHeaderBiddingSdk* sdk) { inUse = sdk; }

}  // namespace Platform::HeaderBidding
