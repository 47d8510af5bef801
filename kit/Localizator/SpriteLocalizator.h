#pragma once

#include "kit/Localizator/ImageLocalizator.h"

namespace Engine {
class SpriteRenderer;
}

namespace OvLocalization {

// Localises the sprite renderer on its own object.
class SpriteLocalizator final : public ImageLocalizator {
public:
    std::shared_ptr<Engine::Sprite> sprite() const override;
    void sprite(std::shared_ptr<Engine::Sprite> value) override;

private:
    Engine::SpriteRenderer* Target() const;
    mutable Engine::SpriteRenderer* _sr = nullptr;
};

}  // namespace OvLocalization
