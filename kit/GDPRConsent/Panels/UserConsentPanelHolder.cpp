/*
 * Hands out the two consent panels. Each getter runs the lookup first, so it works before Awake
 * too; the search happens once, and a panel not found then is not searched for again.
 */
#include "kit/GDPRConsent/Panels/UserConsentPanelHolder.h"

#include "engine/core/GameObject.h"

namespace OvKit {

void UserConsentPanelHolder::CheckInitialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!_panelGdpr) _panelGdpr = gameObject().GetComponentInChildren<GDPRPanel>(true);
    if (!_panelCppa) _panelCppa = gameObject().GetComponentInChildren<CPPAPanel>(true);
}

GDPRPanel* UserConsentPanelHolder::PanelGdpr() {
    CheckInitialize();
    return _panelGdpr.Get();
}

CPPAPanel* UserConsentPanelHolder::PanelCppa() {
    CheckInitialize();
    return _panelCppa.Get();
}

}  // namespace OvKit
