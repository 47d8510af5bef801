#pragma once

#include <string>

#include "engine/core/MulticastEvent.h"
#include "platform/AdMediation/MediationTypes.h"

namespace Platform::AdMediation {

// The callbacks of one ad format. Each carries the ad unit id the event is about; listeners
// match it themselves. Banners never raise the full-screen ones, only rewarded ads raise the
// reward, only banners expand and collapse.
struct AdFormatCallbacks {
    Engine::MulticastEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Engine::MulticastEvent<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    Engine::MulticastEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Engine::MulticastEvent<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Engine::MulticastEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
    Engine::MulticastEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Engine::MulticastEvent<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    Engine::MulticastEvent<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
    Engine::MulticastEvent<const std::string&, const AdInfo&> OnAdExpandedEvent;
    Engine::MulticastEvent<const std::string&, const AdInfo&> OnAdCollapsedEvent;

    void Clear();
};

// Every callback of the mediation SDK, all on the main thread. The desktop SDK raises them at
// least a frame after the call that caused them; the scripted double when the test says so.
struct MediationCallbacks {
    Engine::MulticastEvent<const SdkConfiguration&> OnSdkInitializedEvent;
    AdFormatCallbacks Interstitial;
    AdFormatCallbacks Rewarded;
    AdFormatCallbacks Banner;
    AdFormatCallbacks MRec;

    // Drops every listener (tests put the process back between cases).
    void Clear();
};

}  // namespace Platform::AdMediation
