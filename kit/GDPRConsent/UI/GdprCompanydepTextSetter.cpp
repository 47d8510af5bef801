/*
 * Picks one of two wordings when the component starts, by the company test in the consent
 * settings; without a Text it logs an error and changes nothing.
 */
#include "kit/GDPRConsent/UI/GdprCompanydepTextSetter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "kit/GDPRConsent/GdprConsentSettings.h"

namespace OvKit {

void GdprCompanydepTextSetter::Start() {
    Engine::Text* text = gameObject().GetComponent<Engine::Text>();
    if (!text) {
        Engine::Log::Error("No Text found");
        return;
    }
    text->SetText(GdprConsentSettings::i().IsMor() ? tMor : tKqe);
}

}  // namespace OvKit
