/*
 * Reads and sets the string of a UI text component, giving an empty string or doing nothing when
 * the object has none.
 */
#include "kit/Localizator/TextUILocalizator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace OvLocalization {

void TextUILocalizator::Awake() {
    TextLocalizator::Awake();
    _t = GetComponent<Engine::Text>();
}

Engine::Text* TextUILocalizator::Target() const {
    // Covers calls made before Awake has stored the component, and repeats the search while none
    // is found.
    if (!_t) _t = gameObject().GetComponent<Engine::Text>();
    return _t;
}

std::string TextUILocalizator::text() const {
    const Engine::Text* t = Target();
    return t ? t->GetText() : std::string{};
}

void TextUILocalizator::text(const std::string& value) {
    if (Engine::Text* t = Target()) t->SetText(value);
}

}  // namespace OvLocalization
