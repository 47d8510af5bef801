/*
 * Fetches the key's picture for a language and hands it to the setter that a derived class
 * supplies, skipping a null result.
 */
#include "kit/Localizator/ImageLocalizator.h"

#include "kit/Localizator/LocalizationController.h"

namespace OvLocalization {

std::shared_ptr<Engine::Sprite> ImageLocalizator::LoadLocalizedSprite(SystemLanguage lang) const {
    return LocalizationController::GetLocalizedSprite(_key, lang);
}

void ImageLocalizator::Translate(SystemLanguage lang) {
    if (auto found = LoadLocalizedSprite(lang)) sprite(std::move(found));
}

}  // namespace OvLocalization
