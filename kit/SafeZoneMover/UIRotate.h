#pragma once

#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

namespace OvKit {

// Spins its element at `speed` degrees per second of unscaled time (negative: clockwise), so it
// keeps turning while the game clock is stopped.
class UIRotate final : public Engine::Component {
public:
    Engine::RectTransform* rect = nullptr;
    float speed = -20.0f;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace OvKit
