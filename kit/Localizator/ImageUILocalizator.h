#pragma once

#include "kit/Localizator/ImageLocalizator.h"

namespace Engine {
class Image;
}

namespace OvLocalization {

// Localises the UI image on its own object.
class ImageUILocalizator final : public ImageLocalizator {
public:
    std::shared_ptr<Engine::Sprite> sprite() const override;
    void sprite(std::shared_ptr<Engine::Sprite> value) override;

private:
    Engine::Image* Target() const;
    mutable Engine::Image* _img = nullptr;
};

}  // namespace OvLocalization
