#include "kit/KindralApi/KindralApiDependencies.h"

#include "kit/UserIdController/UserIdController.h"

namespace KindralApi {
namespace {

KindralApiDependencies WithDefaults(KindralApiDependencies d) {
    if (!d.isConsentSet) d.isConsentSet = [] { return true; };
    if (!d.isGettersDone) d.isGettersDone = [] { return true; };
    if (!d.gaid)
        d.gaid = [] {
            const OvKit::UserIdController* ids = OvKit::UserIdController::instance();
            return ids ? ids->Gaid() : std::string();
        };
    if (!d.appSetId) d.appSetId = [] { return std::string(); };
    if (!d.userId) d.userId = [] { return std::string(); };
    if (!d.subscribeConsentChanged)
        d.subscribeConsentChanged = [](std::function<void()>) { return std::function<void()>([] {}); };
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
