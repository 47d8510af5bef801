/*
 * Ties the button to the shared CCPA requirement and passes a click to the consent controller, if
 * one exists.
 */
#include "kit/GDPRConsent/UI/CPPAButton.h"

#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/GDPRConsent/UserConsentController.h"

namespace OvKit {

bool CPPAButton::Applies() const { return ConsentRequirements::IsCcpa == true; }

void CPPAButton::OnClick() {
    if (UserConsentController* consent = UserConsentController::instance()) consent->OnClickCPPAButton();
}

}  // namespace OvKit
