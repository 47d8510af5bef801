#pragma once

#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// The rectangle of the in-game header kept for the rewards platform's logo and booster icon.
class HeaderKindralLogoPlace final : public Engine::Component {
public:
    static inline HeaderKindralLogoPlace* instance = nullptr;

    Engine::RectTransform* Rect() const { return _placementRect; }

    // Scene data.
    Engine::RectTransform* _placementRect = nullptr;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Ricolith
