#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "kit/Localizator/ComponentLocalizator.h"

namespace OvLocalization {

// A localiser of a picture: the key's TexData picture for the language; without one the picture
// is left as it is.
class ImageLocalizator : public ComponentLocalizator {
public:
    virtual std::shared_ptr<Engine::Sprite> sprite() const = 0;
    virtual void sprite(std::shared_ptr<Engine::Sprite> value) = 0;

    void Translate(SystemLanguage lang) override;
    using ComponentLocalizator::Translate;

protected:
    std::shared_ptr<Engine::Sprite> LoadLocalizedSprite(SystemLanguage lang) const;
};

}  // namespace OvLocalization
