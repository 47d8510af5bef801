#pragma once

#include "engine/core/Object.h"
#include "kit/GDPRConsent/Panels/CPPAPanel.h"
#include "kit/GDPRConsent/Panels/GDPRPanel.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"

namespace OvKit {

// Holds the in-house provider's two panels; its template is "UserConsentPanelHolder/
// UserConsentPanelHolder" (UserConsentPanelTemplate).
class UserConsentPanelHolder final : public LoadableGameobject<UserConsentPanelHolder> {
public:
    Engine::Handle<GDPRPanel> _panelGdpr;
    Engine::Handle<CPPAPanel> _panelCppa;

    // Once: a panel left empty is taken from the holder's children, inactive ones included.
    void CheckInitialize();
    GDPRPanel* PanelGdpr();
    CPPAPanel* PanelCppa();

protected:
    void Awake() override { CheckInitialize(); }

private:
    bool _isInitialized = false;
};

}  // namespace OvKit
