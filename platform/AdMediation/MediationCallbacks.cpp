/*
 * Empties the listeners of the SDK-wide event and of the four ad formats, one event at a time.
 */
#include "platform/AdMediation/MediationCallbacks.h"

namespace Platform::AdMediation {

// An event added to the struct needs its own line here, or its listeners survive the reset.
void AdFormatCallbacks::Clear() {
    OnAdLoadedEvent.Clear();
    OnAdLoadFailedEvent.Clear();
    OnAdDisplayedEvent.Clear();
    OnAdDisplayFailedEvent.Clear();
    OnAdClickedEvent.Clear();
    OnAdHiddenEvent.Clear();
    OnAdRevenuePaidEvent.Clear();
    OnAdReceivedRewardEvent.Clear();
    OnAdExpandedEvent.Clear();
    OnAdCollapsedEvent.Clear();
}

void MediationCallbacks::Clear() {
    OnSdkInitializedEvent.Clear();
    Interstitial.Clear();
    Rewarded.Clear();
    Banner.Clear();
    MRec.Clear();
}

}  // namespace Platform::AdMediation
