#pragma once

#include "kit/Localizator/TextLocalizator.h"

namespace Engine {
class Text;
}

namespace OvLocalization {

// Localises the UI text on its own object (looked up when created and whenever it is missing).
class TextUILocalizator final : public TextLocalizator {
public:
    std::string text() const override;
    void text(const std::string& value) override;

protected:
    void Awake() override;

private:
    Engine::Text* Target() const;

    mutable Engine::Text* _t = nullptr;
};

}  // namespace OvLocalization
