/*
 * Lays the shadow along the other rectangle's diagonal at the first frame and at each later
 * enabling. A change to that rectangle in between shows only after another call of Rotate.
 */
#include "game/Scripts/ScreenScale/ShadowRotate.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Ricolith {

void ShadowRotate::Start() {
    if (!_rect) _rect = dynamic_cast<Engine::RectTransform*>(&transform());
    if (_shadows == 0 || !_spr) {
        auto texture = Engine::Texture2D::Create(1, 1, Engine::Color::White());
        _spr = Engine::Sprite::Create(texture, {0.5f, 0.5f});
    }
    if (_imgInner) {
        _imgInner->SetSprite(_spr);
        _imgInner->SetColor(_color);
    }
    ++_shadows;
    _isStarted = true;
    Rotate();
}

void ShadowRotate::OnEnable() {
    // The first enabling comes before Start, which resolves _rect and makes the sprite, so Start
    // does that first rotation itself.
    if (_isStarted) Rotate();
}

// Only started instances count, so one destroyed before its first frame leaves the others'
// sprite alone.
void ShadowRotate::OnDestroy() {
    if (!_isStarted) return;
    --_shadows;
    if (_shadows <= 0) _spr.reset();
}

void ShadowRotate::Rotate() {
    if (!recttr || !_rect) return;
    const Engine::Rect r = recttr->GetRect();
    // For a 400 × 300 rectangle the angle is about 36.9 degrees plus the offset, and the width is
    // the diagonal, 500, times _widthCoef.
    const float angle = std::atan2(r.height, r.width) * Engine::Mathf::Rad2Deg + _angleOffset;
    _rect->SetLocalRotation(angle);
    _rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                     std::sqrt(r.width * r.width + r.height * r.height) * _widthCoef);
}

}  // namespace Ricolith
