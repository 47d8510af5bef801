#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes2D.h"

namespace Engine {
class SpriteRenderer;
}

namespace Ricolith {

// Caches the bounds of its own box collider on its first frame; nothing reads them.
class BottomBound final : public Engine::Component {
public:
    static inline BottomBound* instance = nullptr;

    BottomBound();
    ~BottomBound() override;

    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::Bounds2D boundSize;

protected:
    void Start() override;
};

}  // namespace Ricolith
