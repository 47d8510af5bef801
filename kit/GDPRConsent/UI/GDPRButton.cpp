/*
 * Ties the button to the shared GDPR requirement and passes a click to the consent controller;
 * without one, nothing happens.
 */
#include "kit/GDPRConsent/UI/GDPRButton.h"

#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/GDPRConsent/UserConsentController.h"

namespace OvKit {

bool GDPRButton::Applies() const { return ConsentRequirements::IsGdpr == true; }

void GDPRButton::OnClick() {
    if (UserConsentController* consent = UserConsentController::instance()) consent->OnClickPrivacyButton();
}

}  // namespace OvKit
