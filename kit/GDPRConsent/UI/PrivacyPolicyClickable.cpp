/*
 * Awake joins the button to the page: each click builds the address anew from the current setting
 * and passes it to SafeUrl, which opens only https addresses.
 */
#include "kit/GDPRConsent/UI/PrivacyPolicyClickable.h"

#include "engine/core/GameObject.h"
#include "kit/GDPRConsent/GdprConsentSettings.h"
#include "kit/GDPRConsent/UI/SafeUrl.h"

namespace OvKit {

std::string PrivacyPolicyClickable::OPEN_URL() { return GdprConsentSettings::i().privacyPolicyHost + "/privacy-policy"; }

void PrivacyPolicyClickable::Awake() {
    if (!_btn) _btn = gameObject().GetComponent<Engine::Button>();
    if (Engine::Button* button = _btn.Get()) button->onClick.AddListener(Engine::Action([] { SafeUrl::Open(OPEN_URL()); }));
}

}  // namespace OvKit
