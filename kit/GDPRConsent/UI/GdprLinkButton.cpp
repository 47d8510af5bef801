#include "kit/GDPRConsent/UI/GdprLinkButton.h"

#include "engine/core/GameObject.h"
#include "kit/GDPRConsent/UI/SafeUrl.h"

namespace OvKit {

void GdprLinkButton::Initilize(const std::string& text) {
    if (!t) t = gameObject().GetComponentInChildren<Engine::Text>(true);
    if (Engine::Text* label = t.Get()) label->SetText(text);
}

void GdprLinkButton::OnClick() {
    if (!isLink) return;
    // Lines that are not https addresses (headings, blank lines) open nothing.
    if (Engine::Text* label = t.Get(); label && SafeUrl::IsHttps(label->GetText())) SafeUrl::Open(label->GetText());
}

}  // namespace OvKit
