/*
 * Reads and writes the sprite of the Image found on the same object.
 */
#include "kit/Localizator/ImageUILocalizator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace OvLocalization {

Engine::Image* ImageUILocalizator::Target() const {
    // Only a found image is kept; without one, each call searches again and the setter does
    // nothing.
    if (!_img) _img = gameObject().GetComponent<Engine::Image>();
    return _img;
}

std::shared_ptr<Engine::Sprite> ImageUILocalizator::sprite() const {
    const Engine::Image* img = Target();
    return img ? img->Sprite() : nullptr;
}

void ImageUILocalizator::sprite(std::shared_ptr<Engine::Sprite> value) {
    if (Engine::Image* img = Target()) img->SetSprite(std::move(value));
}

}  // namespace OvLocalization
