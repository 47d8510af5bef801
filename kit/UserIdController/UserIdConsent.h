#pragma once

#include <functional>

namespace OvKit {

// What the identifier service asks of the user's consent, answered by the consent service once it
// installs its two queries at start-up. Until then, and for a query left empty, the answer is
// false: consent counts as not set and the advertising id is never handed out. Read at every use,
// so a consent change takes effect at the next read. Main thread only.
struct UserIdConsent {
    // The user's consent state is known.
    std::function<bool()> isConsentSet;
    // The rewards firm may process the advertising id.
    std::function<bool()> isConsentKindral;

    static void Install(UserIdConsent consent);
    static bool IsConsentSet();
    static bool IsConsentKindral();
};

}  // namespace OvKit
