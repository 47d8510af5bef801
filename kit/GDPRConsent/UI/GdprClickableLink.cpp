/*
 * Uses the Text on its own object unless one was assigned, and hands its content to SafeUrl on a
 * click.
 */
#include "kit/GDPRConsent/UI/GdprClickableLink.h"

#include "engine/core/GameObject.h"
#include "kit/GDPRConsent/UI/SafeUrl.h"

namespace OvKit {

void GdprClickableLink::Awake() {
    if (!t) t = gameObject().GetComponent<Engine::Text>();
}

void GdprClickableLink::OnClick() {
    if (Engine::Text* text = t.Get()) SafeUrl::Open(text->GetText());
}

}  // namespace OvKit
