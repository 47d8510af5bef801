/*
 * Keeps one process-wide pair of consent queries, made on first use; Install replaces both at
 * once, so a query left empty there drops the earlier one.
 */
#include "kit/UserIdController/UserIdConsent.h"

namespace OvKit {
namespace {

UserIdConsent& Installed() {
    static UserIdConsent consent;
    return consent;
}

}  // namespace

void UserIdConsent::Install(UserIdConsent consent) { Installed() = std::move(consent); }

bool UserIdConsent::IsConsentSet() {
    const auto& query = Installed().isConsentSet;
    return query && query();
}

bool UserIdConsent::IsConsentKindral() {
    const auto& query = Installed().isConsentKindral;
    return query && query();
}

}  // namespace OvKit
