#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Ricolith {

// Turns and stretches a shadow image along the diagonal of another rectangle. The started
// instances share one 1 × 1 white sprite, made by the first to start and dropped when the last
// is destroyed.
class ShadowRotate final : public Engine::Component {
public:
    void Rotate();

    static int Shadows() { return _shadows; }
    static const std::shared_ptr<Engine::Sprite>& SharedSprite() { return _spr; }

    // Scene data; _angleOffset in degrees.
    Engine::Color _color = Engine::Color::Black();
    float _widthCoef = 1.0f;
    float _angleOffset = 0.0f;
    Engine::Image* _imgInner = nullptr;
    Engine::RectTransform* recttr = nullptr;
    Engine::RectTransform* _rect = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool _isStarted = false;
    static inline int _shadows = 0;
    static inline std::shared_ptr<Engine::Sprite> _spr;
};

}  // namespace Ricolith
