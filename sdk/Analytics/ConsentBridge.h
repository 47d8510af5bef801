#pragma once

#include <functional>

namespace MorvaneSDK::Analytics {

// What the SDK reads of the user's consent and of the identifier service, which live in the kit
// above it. The program installs the kit's answers once, at start-up, before the event tracker
// starts. Until then, and for every hook left empty: consent reads as not set and not given, no
// consent change is ever reported, and an action waiting for the advertising id never runs.
// Main thread only.
class ConsentBridge {
public:
    struct Hooks {
        // The consent facade's IsConsentSet.
        std::function<bool()> isConsentSet;
        // The facade's consent for the rewards platform's own use (IsConsentKindral).
        std::function<bool()> isConsentKindral;
        // Adds the callback to the facade's consent-change notice; it stays subscribed.
        std::function<void(std::function<void()>)> addConsentChangedListener;
        // The identifier service's ExecuteOnAdvertisingId: at once when its getters are ready,
        // otherwise on the first frame at which they are.
        std::function<void(std::function<void()>)> executeOnAdvertisingId;
    };

    // Replaces every hook; an empty Hooks goes back to the answers above.
    static void Install(Hooks hooks);

    static bool IsConsentSet();
    static bool IsConsentKindral();
    static void AddConsentChangedListener(std::function<void()> callback);
    static void ExecuteOnAdvertisingId(std::function<void()> action);
};

}  // namespace MorvaneSDK::Analytics
