/*
 * Places a button once between the top of the banner and a marker in the world, and sizes it to
 * fit that gap. Enabling starts a routine that waits four frames and then measures. Both edges are
 * converted from screen pixels to canvas units before the placement is computed.
 */
#include "game/Scripts/ScreenScale/FastForwardButtonPosSetter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "kit/AdNetworksManager/BannerOverlay.h"

namespace Ricolith {

namespace {
Engine::RectTransform* ScalerRect(Engine::Transform& from) {
    for (Engine::Transform* t = &from; t; t = t->Parent())
        if (t->gameObject().GetComponent<Engine::CanvasScaler>()) return dynamic_cast<Engine::RectTransform*>(t);
    return nullptr;
}
}  // namespace

FastForwardButtonPosSetter::Placement FastForwardButtonPosSetter::Compute(float bannerTop, float bottomY, float pos) {
    Placement p;
    p.y = bannerTop + (bottomY - bannerTop) * Engine::Mathf::Clamp(pos, 0.0f, 1.0f);
    // Twice the distance to the nearer edge, less 10 units at each end: edges 100 and 500 with pos
    // 0.25 give y 200 and height 180.
    p.height = 2.0f * std::min(bottomY - p.y, p.y - bannerTop) - 20.0f;
    return p;
}

void FastForwardButtonPosSetter::OnEnable() {
    if (!m_Camera) m_Camera = Engine::Camera::Main();
    StartRoutine(SetLater());
}

Engine::Routine FastForwardButtonPosSetter::SetLater() {
    for (int i = 0; i < 4; ++i) co_await Engine::NextFrame{};
    Set();
}

void FastForwardButtonPosSetter::Set() {
    if (isSet) return;
    if (!_rect) _rect = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!_rectScaler) _rectScaler = ScalerRect(transform());
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    if (!_rect || !_rectScaler || !posBottom || !m_Camera || screenHeight <= 0.0f) return;
    // Set only once everything needed is present, so an attempt that returned early is repeated at
    // the next enable.
    isSet = true;
    const float H = _rectScaler->SizeDelta().y;
    // Pixels times H / screenHeight are canvas units: 150 pixels on a 2400 pixel screen with H
    // 1920 give 120.
    const float bannerTop = OvKit::AdNetworks::BannerOverlay::BannerHeight() * H / screenHeight;
    const float bottomY = H * m_Camera->WorldToScreenPoint(posBottom->Position()).y / screenHeight;
    const Placement p = Compute(bannerTop, bottomY, pos);
    _rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, p.height);
    _rect->SetAnchoredPosition({0.0f, p.y});
}

}  // namespace Ricolith
