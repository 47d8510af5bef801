/*
 * Start, the scaling event and the bounds event all lead to Set, which puts off the work to _Set.
 * That method returns without a change until the bounds are ready and a main camera and a parent
 * canvas scaler exist. It computes positions from the current view and not from earlier results,
 * so repeated calls do not add up.
 */
#include "game/Scripts/ScreenScale/UIGameScreenAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/ScreenScale/ScreenScaler.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/SafeZoneMover/SafeAreaAdjust.h"

namespace Ricolith {

namespace {
Engine::RectTransform* ScalerRect(Engine::Transform& from) {
    // The search begins at the object itself and stops at the nearest canvas scaler up the
    // hierarchy.
    for (Engine::Transform* t = &from; t; t = t->Parent())
        if (t->gameObject().GetComponent<Engine::CanvasScaler>()) return dynamic_cast<Engine::RectTransform*>(t);
    return nullptr;
}
}  // namespace

void UIGameScreenAdjuster::Start() {
    auto& safe = gameObject().AddComponent<OvKit::SafeAreaAdjust>();
    safe.ApplySafeArea();
    ScreenScaler::onScaled().Add(Engine::Action::Bind<&UIGameScreenAdjuster::Set>(this));
    // The field's edges are known only once it is measured.
    if (_gameBoundsReady) _gameBoundsReady->AddListener(Engine::Action::Bind<&UIGameScreenAdjuster::Set>(this));
    subscribed_ = true;
    Set();
}

void UIGameScreenAdjuster::OnDestroy() {
    // A component destroyed before its first frame has added no listeners.
    if (!subscribed_) return;
    ScreenScaler::onScaled().Remove(Engine::Action::Bind<&UIGameScreenAdjuster::Set>(this));
    if (_gameBoundsReady) _gameBoundsReady->RemoveListener(Engine::Action::Bind<&UIGameScreenAdjuster::Set>(this));
}

void UIGameScreenAdjuster::Set() {
    // The handle lets the delayed call do nothing if the component is gone by then.
    Engine::Handle<UIGameScreenAdjuster> self(this);
    OvKit::Coroutines::ActionDelayed([self] {
        if (UIGameScreenAdjuster* s = self.Get()) s->_Set();
    });
}

void UIGameScreenAdjuster::_Set() {
    const GameBounds* bounds = GameBounds::instance;
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::RectTransform* canvas = ScalerRect(transform());
    if (!bounds || !bounds->IsGameBoundsReady() || !camera || !canvas) return;
    const float H = canvas->GetRect().height;
    const Engine::Vector2 tl = bounds->TopLeftCorner();
    const Engine::Vector2 br = bounds->BottomRightCorner();
    const float vTop = camera->WorldToViewportPoint({tl.x, tl.y, 0.0f}).y;
    const float vBottom = camera->WorldToViewportPoint({br.x, br.y, 0.0f}).y;
    // Viewport y runs from 0 at the bottom to 1 at the top. With H = 1000 and vTop = 0.9, top gets
    // 900 - 1000 = -100, counted down from a top anchor; vBottom = 0.2 gives bottom 200, counted
    // up from a bottom anchor.
    if (top) top->SetAnchoredPosition({top->AnchoredPosition().x, H * vTop - H});
    if (bottom) bottom->SetAnchoredPosition({bottom->AnchoredPosition().x, H * vBottom});
    if (bg) {
        // Positive offsets shrink the background at both ends: with the numbers above, a
        // bgOffsetTop of 20 gives an upper offset of -120.
        bg->SetOffsetMin({bg->OffsetMin().x, H * vBottom + bgOffsetBottom});
        bg->SetOffsetMax({bg->OffsetMax().x, H * vTop - H - bgOffsetTop});
    }
}

}  // namespace Ricolith
