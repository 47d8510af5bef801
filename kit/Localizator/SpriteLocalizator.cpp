/*
 * Reads and sets the picture of the object's sprite renderer, which Target finds on first use and
 * remembers.
 */
#include "kit/Localizator/SpriteLocalizator.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace OvLocalization {

Engine::SpriteRenderer* SpriteLocalizator::Target() const {
    // A failed search is not remembered, so a renderer added later is still found by the next
    // call.
    if (!_sr) _sr = gameObject().GetComponent<Engine::SpriteRenderer>();
    return _sr;
}

std::shared_ptr<Engine::Sprite> SpriteLocalizator::sprite() const {
    const Engine::SpriteRenderer* sr = Target();
    return sr ? sr->Sprite() : nullptr;
}

void SpriteLocalizator::sprite(std::shared_ptr<Engine::Sprite> value) {
    if (Engine::SpriteRenderer* sr = Target()) sr->SetSprite(std::move(value));
}

}  // namespace OvLocalization
