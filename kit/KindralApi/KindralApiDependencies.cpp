/*
 * Holds one process-wide set of callbacks for consent state and player identifiers, and fills its
 * gaps with fallbacks before storing it. Set replaces the whole set, so a member left empty in a
 * second call returns to its default instead of keeping the earlier callback. Current returns a
 * reference to that same stored object.
 */
#include "kit/KindralApi/KindralApiDependencies.h"

#include "kit/UserIdController/UserIdController.h"

namespace KindralApi {
namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

KindralApiDependencies WithDefaults(KindralApiDependencies d) {
    if (!d.isConsentSet) d.isConsentSet = [] { return true; };
    if (!d.isConsentAds) d.isConsentAds = [] { return false; };
    if (!d.isConsentLiveramp) d.isConsentLiveramp = [] { return false; };
    if (!d.isGettersDone) d.isGettersDone = [] { return true; };
    // The service is looked up on every call, so one created after Set is still found.
    if (!d.gaid)
        d.gaid = [] {
            const OvKit::UserIdController* ids = OvKit::UserIdController::instance();
            return ids ? ids->Gaid() : std::string();
        };
    if (!d.appSetId) d.appSetId = [] { return std::string(); };
    if (!d.userId) d.userId = [] { return std::string(); };
    // The fallback returns a callable that does nothing, so a caller can invoke its disconnection
    // as usual.
    if (!d.subscribeConsentChanged)
        d.subscribeConsentChanged = [](std::function<void()>) { return std::function<void()>([] {}); };
    // The composed defaults read the members through Current(), so a later Set is seen.
    if (!d.isHasAnyValidId)
        d.isHasAnyValidId = [] {
            const KindralApiDependencies& c = KindralApiDependencies::Current();
            // Until the getters are done, no identifier is read.
            return c.isGettersDone() && (!IsBlank(c.gaid()) || !IsBlank(c.userId()) || !IsBlank(c.appSetId()));
        };
    if (!d.getIdentifiers)
        d.getIdentifiers = [](bool isOldGaidName, bool isUserIdUnderscore) {
            const KindralApiDependencies& c = KindralApiDependencies::Current();
            // Blank values stay in the list; (true, false) gives the names googleAdId, userId and
            // idfv.
            return KindralApiDependencies::Pairs{{isOldGaidName ? "googleAdId" : "gaid", c.gaid()},
                                                 {isUserIdUnderscore ? "user_id" : "userId", c.userId()},
                                                 {"idfv", c.appSetId()}};
        };
    if (!d.consentDataParams) d.consentDataParams = [] { return KindralApiDependencies::Pairs{}; };
    return d;
}

KindralApiDependencies& Installed() {
    static KindralApiDependencies dependencies = WithDefaults({});
    return dependencies;
}

}  // namespace

void KindralApiDependencies::Set(KindralApiDependencies dependencies) { Installed() = WithDefaults(std::move(dependencies)); }

const KindralApiDependencies& KindralApiDependencies::Current() { return Installed(); }

}  // namespace KindralApi
